/*
 * Tests a level against a fixed set of rules and gathers one line of text for each one broken. The
 * constructor turns the file's codes into a board and collects the filled cells, the pandas and
 * the chain cells that a key reaches. The run then reads these shared members in four groups of
 * checks: header, offers, single cells and ways to the pandas. A broken rule does not stop the
 * checks after it, so an empty result means that all of them held.
 */
#include "levels/checker.h"

#include <algorithm>
#include <functional>
#include <set>

#include "board/kinds/gift_bag_rule.h"
#include "board/rules/groups.h"
#include "levels/curriculum.h"

namespace levels {
namespace {

using CellSet = std::set<Cell>;

// The text of the rule in checkHeader spells this number out, so change both together.
constexpr int mostPandas = 34;
/// Leaves room below for the shots that stick.
constexpr int mostRows = 100;
/// The board scrolls by its lowest bubble, and shows about this many rows.
constexpr int rowsOnScreen = 10;
// Below this index a lantern may have a rate of zero, as it may on the last level.
constexpr int firstLevelWithAllLanterns = 20;

// A cell with a colour is a chain over a bubble: the colour becomes the kind of the piece and the
// chain code its subtype. In other cells the code is the kind and the decoration the subtype. A
// decoration on a chained cell does not reach the board, but checkCells reports it.
Field fieldOf(const Level& level) {
    Field field({level.header.oddRowsShifted});
    for (int row = 0; row < std::ssize(level.rows); ++row) {
        for (int column = 0; column < boardColumns; ++column) {
            const CellCodes cell = level.rows[row][column];
            const bool chained = cell.colour != BubbleType::none;
            field.set({row, column}, chained ? Piece{cell.colour, cell.code} : Piece{cell.code, cell.decoration});
        }
    }
    return field;
}

class Checker {
public:
    Checker(int index, const LevelFile& file)
        : index_(index),
          level_(file.level),
          header_(level_.header),
          field_(fieldOf(level_)),
          cells_(field_.occupied()) {
        std::ranges::copy_if(cells_, std::back_inserter(pandas_),
                             [&](Cell cell) { return field_.at(cell).sub == BubbleType::panda; });
        // Gathers what hangs on a key, so that checkCells can tell a link that no key reaches.
        for (const Cell cell : cells_) {
            for (const Cell link : chainOfKey(field_, cell)) keyed_.insert(link);
        }
    }

    std::vector<std::string> run() {
        checkHeader();
        checkOffers();
        checkCells();
        checkWaysToPandas();
        return faults_;
    }

private:
    // Takes the condition that should be true and records the text when it is not. The caller
    // works out the condition first, so it must be computable even when an earlier rule has
    // failed.
    void require(bool holds, const std::string& rule) {
        if (!holds) faults_.push_back(rule);
    }
    void require(bool holds, const std::string& rule, Cell cell) {
        require(holds, rule + " at row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column));
    }
    CellCodes codes(Cell cell) const { return level_.rows[cell.row][cell.column]; }
    Role role(Cell cell) const { return roleOf(field_.at(cell)); }
    bool has(Feature feature) const {
        // Looks at the file's codes and not at the pieces, because featureOf works on codes.
        return std::ranges::any_of(cells_, [&](Cell cell) { return featureOf(codes(cell)) == feature; });
    }
    bool touches(Cell cell, Role wanted) const {
        return std::ranges::any_of(field_.geometry().neighbours(cell),
                                   [&](Cell other) { return role(other) == wanted; });
    }

    /// The cells that can be walked to from a row.
    CellSet flood(int row, const std::function<bool(Cell)>& passable) const {
        // Walks with a stack of its own, starting from all columns of the row.
        CellSet reached;
        std::vector<Cell> open;
        for (int column = 0; column < boardColumns; ++column) open.push_back({row, column});
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            // One empty row below the lowest bubble counts as inside, so that a walk can start
            // there and come up from underneath.
            const bool inside =
                cell.inGrid() && cell.row <= field_.rowCount() && cell.column < field_.geometry().columnsIn(cell.row);
            // The order matters: the bounds are tested before the predicate looks at the board,
            // and the insertion comes last, so that only passable cells are kept. A cell met again
            // is not expanded, which ends the loop.
            if (!inside || !passable(cell) || !reached.insert(cell).second) continue;
            std::ranges::copy(field_.geometry().neighbours(cell), std::back_inserter(open));
        }
        return reached;
    }

    void checkHeader() {
        require(std::ranges::any_of(cells_, [&](Cell cell) { return isPlainColour(codes(cell).code); }),
                "no colour is named outright");
        // The header's number must equal the pandas counted on the board, besides lying in the
        // range.
        require(header_.pandas >= 1 && header_.pandas <= mostPandas && header_.pandas == std::ssize(pandas_),
                "the goal must be all of 1 to 34 pandas");
        require(field_.rowCount() <= mostRows, "too tall");
        require(header_.shots >= 2, "too few shots");
        require(0 < header_.stars[0] && header_.stars[0] < header_.stars[1] && header_.stars[1] < header_.stars[2],
                "the stars must rise");
        const LanternRates& rates = header_.bombFill;
        require(index_ < firstLevelWithAllLanterns || index_ == levelCount - 1 ||
                    std::min({rates.red, rates.blue, rates.green, rates.yellow}) > 0,
                "all four lanterns are shown, so all must charge");
    }

    void checkOffers() {
        const ToolOffers& offers = header_.offers;
        const ToolOffers listed = onceToolsOf(index_);
        require(
            offers.badBoon == listed.badBoon && offers.death == listed.death && offers.darkPowers == listed.darkPowers,
            "the bad boon, death and dark powers are offered on the levels listed for them");
        // Each flag adds 0 or 1, so the sum is the number of these tools on offer.
        require(offers.badBoon + offers.death + offers.darkPowers <= 1, "more than one once-per-level tool");
        require(!offers.badBoon || has(Feature::badCover), "bad boon without a target");
        require(!offers.death || has(Feature::skull), "death without a target");
        require(!offers.darkPowers || has(Feature::darkGreen) || has(Feature::counter), "dark powers without a target");
        // An equality fails both ways: when the tool is offered too early and when it is missing
        // later.
        require(offers.superSwap == (index_ >= 16), "the swap is offered from index 16 on");
        require(offers.bird == (index_ >= 21), "the bird is offered from index 21 on");
        require(hasGiftBags(index_) == has(Feature::giftBag), "gift bags belong on the levels that fill them");
        require(!has(Feature::elves) || !(has(Feature::phasing) || has(Feature::dice) || has(Feature::floater)),
                "elves would replace a subtype");
        require(!has(Feature::skull) || !(has(Feature::lantern) || has(Feature::giftBag)),
                "a lantern could reach a skull");
        // A feature must be absent before its lesson and present on it; afterwards nothing is
        // asked. The star wall, at index 8, is a fault on level 7, required on level 8 and free
        // from level 9.
        for (const Lesson& lesson : lessons()) {
            if (index_ > lesson.index) continue;
            require(has(lesson.feature) == (index_ == lesson.index),
                    std::string(lesson.name) + " is first seen at index " + std::to_string(lesson.index));
        }
    }

    void checkCells() {
        const CellTable<bool> held = heldCells(field_);
        for (const Cell cell : cells_) {
            const CellCodes its = codes(cell);
            require(held[cell], "a bubble hangs from nothing", cell);
            require(cell.column < field_.geometry().columnsIn(cell.row), "a bubble is in the wall", cell);
            const bool colour = its.colour == BubbleType::none && roleOf({its.code}) == Role::plain &&
                                its.code != BubbleType::questionMark;
            require(its.decoration == BubbleType::none || colour, "only a colour can be decorated", cell);
            // Reads the code as if it lay over a blue bubble, so that a chain is recognised even
            // when the file gives it no colour. The comparison then catches a chain without a
            // colour as well as a colour under something else.
            const Role asChain = roleOf({BubbleType::blue, its.code});
            require((asChain == Role::key || asChain == Role::link) == (its.colour != BubbleType::none),
                    "chains, and only chains, lie over a colour", cell);
            require(role(cell) != Role::link || keyed_.contains(cell), "a link has no key", cell);
            require(role(cell) != Role::giftBag || giftBagOpens(index_, its.code), "a gift bag never opens", cell);
        }
    }

    /// Whether nothing but a drop is sure to remove it.
    bool stubborn(Cell cell) const {
        constexpr std::array roles{Role::starWall, Role::swallower, Role::skull,
                                   Role::diamond,  Role::laser,     Role::cannon};
        return std::ranges::count(roles, role(cell)) > 0;
    }

    void checkWaysToPandas() {
        // Stubborn cells joined to the ceiling row through other stubborn cells. The rest can
        // still be dropped by clearing what holds them, so they do not count as barriers.
        const CellSet permanent = flood(0, [&](Cell cell) { return stubborn(cell); });
        // Bubbles that can go are walked through like empty cells; only the permanent ones block
        // the way up.
        const CellSet reachable = flood(field_.rowCount(), [&](Cell cell) { return !permanent.contains(cell); });
        for (const Cell panda : pandas_) {
            require(reachable.contains(panda), "a panda is sealed off", panda);
            // The last cell of the set is taken as the lowest, which relies on cells being ordered
            // by row first. With a permanent cell in row 20, a panda must be in row 11 or below,
            // since 20 < 11 + 10.
            require(permanent.empty() || permanent.rbegin()->row < panda.row + rowsOnScreen,
                    "a panda never comes on screen", panda);
            const std::vector<Cell> group = sameColourGroup(field_, panda, field_.at(panda).kind);
            // A landing may be a filled cell, as long as it can be reached once others are
            // cleared. Beside a swallower it counts only if the group has more than one bubble;
            // beside a skull it does not count.
            const auto safeLanding = [&](Cell cell) {
                return reachable.contains(cell) && std::ranges::count(group, cell) == 0 &&
                       !touches(cell, Role::skull) && (group.size() > 1 || !touches(cell, Role::swallower));
            };
            const auto approachable = [&](Cell member) {
                return std::ranges::any_of(field_.geometry().neighbours(member), safeLanding);
            };
            // One landing beside any member of the group is enough; it need not touch the panda
            // itself.
            require(std::ranges::any_of(group, approachable), "no safe landing beside a panda's group", panda);
        }
    }

    // Members are initialised in this order, and several read an earlier one: the header and the
    // board need the level, and the cells need the board. Keep the order.
    int index_;
    const Level& level_;
    const LevelHeader& header_;
    Field field_;
    std::vector<Cell> cells_;
    std::vector<Cell> pandas_;
    CellSet keyed_;
    std::vector<std::string> faults_;
};

}  // namespace

// The checker refers into the file without copying the level, which is fine here because it does
// not outlive the call.
std::vector<std::string> faultsOf(int index, const LevelFile& file) {
    return Checker(index, file).run();
}

}  // namespace levels
