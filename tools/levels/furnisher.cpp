/*
 * Seats pandas on a painted draft and works special cells into it, changing the draft in place.
 * furnish() picks one shape for the whole call and steps up the board in windows of rows; in each,
 * Furnisher::place() tries shuffled starting cells until the shape fits, and put() writes the
 * symbols there and at the twin cells. Colours and patch numbers must be there first, since only
 * plain coloured cells are furnished, and so must the pandas, since shields and the skull and
 * swallower rules look for them.
 */
#include "levels/furnisher.h"

#include <algorithm>
#include <map>

#include "bake/frame/source.h"
#include "board/kinds/gift_bag_rule.h"
#include "board/rules/traits.h"
#include "data/cell_symbols.h"

namespace levels {
namespace {

using Cells = std::vector<Cell>;

/// How the cells of one occurrence lie.
enum class Shape {
    dot,     ///< One cell, at best a motif's setting.
    edge,    ///< One cell with free cells around it.
    bar,     ///< A short run along a row.
    slant,   ///< A short run up and to the right.
    shield,  ///< The cells under a panda.
    patch,   ///< A small area of one colour.
};

struct Recipe {
    /// Level-file symbols to choose from. "_" is the cell's own colour, and "KEY,LINK" is a chain.
    const char* symbols;
    std::vector<Shape> shapes;
    // Step between the windows of rows that furnish() goes through, so a larger number means fewer
    // occurrences. A window itself is at most 9 rows high.
    int rowsApart;
};

using enum Shape;

// A shape listed twice weighs double: bar holds two of the four entries for starWall.
const std::map<Feature, Recipe> recipes{
    {Feature::goodCover, {"_+", {dot}, 22}},
    {Feature::starWall, {"**", {bar, bar, slant, shield}, 8}},
    {Feature::item, {"_!", {dot}, 16}},
    {Feature::lantern, {"Lr Lb Lg Ly", {dot}, 14}},
    {Feature::cloud, {"Cl", {dot, edge}, 11}},
    {Feature::diamond, {"<>", {bar, shield, patch}, 6}},
    {Feature::swallower, {"Sw", {dot, edge}, 9}},
    {Feature::questionMark, {"Qm", {dot, bar, shield}, 6}},
    {Feature::badCover, {"_-", {dot}, 10}},
    {Feature::rowChain, {"_=o,_= _=>,_=)", {bar}, 7}},
    {Feature::skull, {"XX", {dot}, 12}},
    {Feature::elves, {"E", {dot}, boardRows}},
    {Feature::stone, {"_#", {bar, shield, slant}, 9}},
    {Feature::slantedChain, {"_/o,_/ _/>,_/)", {slant}, 7}},
    {Feature::fog, {"F1 f1", {dot}, 8}},
    {Feature::darkGreen, {"Dk", {dot, edge}, 8}},
    {Feature::counter, {"N9 N8 N7 N6 N5 N4", {dot}, 8}},
    {Feature::switches, {"_[ _]", {bar, patch, shield}, 7}},
    {Feature::laser, {"ZZ zz", {dot, edge}, 8}},
    {Feature::giftBag, {"$1", {dot}, 8}},
    {Feature::grass, {"_\"", {bar, patch, shield}, 7}},
    {Feature::leaf, {"Lf", {dot, edge}, 14}},
    {Feature::phasing, {"_' _~", {bar, patch, slant}, 6}},
    {Feature::dice, {"_%", {dot, edge, shield}, 6}},
    {Feature::wideFog, {"F2 f2", {dot}, 13}},
    {Feature::floater, {"_^", {dot, edge}, 11}},
    {Feature::cannon, {"K1 K2 K3 K4 K5 K6", {edge}, 18}},
};

/// Whatever only a drop removes must have something above it to be cut from.
constexpr int firstFurnishedRow = 3;

/// The symbol as a mirror shows it: a chain then runs and opens the other way.
std::string mirrored(std::string symbol) {
    // Tested on the leading "_", so this has to run before put() swaps that for a colour. Without
    // the test the diamond "<>" would turn into "<<".
    const bool chain = symbol.starts_with("_=") || symbol.starts_with("_/");
    for (char& sign : symbol) {
        if (chain) sign = sign == '/' ? '\\' : sign == '>' ? '<' : sign == ')' ? '(' : sign;
    }
    return symbol;
}

class Furnisher {
public:
    Furnisher(Draft& draft, Feature feature, engine::Random& random)
        : draft_(draft), feature_(feature), random_(random) {}

    /// Places one occurrence, and its mirror image, between two rows.
    bool place(Shape shape, const std::string& symbols, int firstRow, int endRow) {
        Cells starts = draft_.cells();
        std::erase_if(starts, [&](Cell cell) { return cell.row < firstRow || cell.row >= endRow; });
        shuffle(starts, random_);
        // The partition is stable, so settings come first while both groups keep their shuffled
        // order.
        if (shape == dot)
            std::stable_partition(starts.begin(), starts.end(), [&](Cell cell) { return draft_[cell].setting; });
        for (const Cell start : starts) {
            const Cells cells = shapeAt(shape, start);
            // The whole shape has to suit or the start is dropped, so nothing is half placed. Only
            // the start is bound to the window; the other cells may lie outside it.
            if (cells.empty() || !std::ranges::all_of(cells, [&](Cell cell) { return suits(cell); })) continue;
            // "_=o,_=" puts the key "_=o" on the first cell and the link "_=" on the rest. Without
            // a comma, front and back are the same symbol.
            const auto parts = bake::split(symbols, ",");
            for (const Cell cell : cells) put(cell, cell == cells.front() ? parts.front() : parts.back());
            return true;
        }
        return false;
    }

private:
    bool holdsPanda(Cell cell) const { return draft_[cell].codes.decoration == BubbleType::panda; }
    bool plain(Cell cell) const {
        return draft_.filled(cell) && isPlainColour(draft_[cell].codes.code) &&
               draft_[cell].codes.decoration == BubbleType::none;
    }

    bool suits(Cell cell) const {
        // The twin must be plain as well, because put() is going to change both.
        if (cell.row < firstFurnishedRow || !plain(cell) || !plain(draft_.twin(cell))) return false;
        const Cells around = draft_.filledAround(cell);
        const bool besidePanda = std::ranges::any_of(around, [&](Cell other) { return holdsPanda(other); });
        switch (feature_) {
            case Feature::item: return LanternRates{1, 1, 1, 1}.of(draft_[cell].codes.code) > 0;
            case Feature::skull:
            case Feature::swallower: return !besidePanda && cell.row < draft_.height() - 2;
            // Each cell of a chain must come before its mirror cell, so a chain can neither cross
            // the middle nor run into its own mirror image.
            case Feature::rowChain:
            case Feature::slantedChain: return cell < draft_.mirror(cell);
            default: return true;
        }
    }

    Cells runFrom(Cell start, Direction direction) {
        Cells run{start};
        // Three or four cells. What lies there is not looked at here; place() rejects the run if a
        // cell does not suit.
        for (const int length = 3 + random_.below(2); std::ssize(run) < length;) {
            run.push_back(draft_.geometry.neighbour(run.back(), direction));
        }
        return run;
    }

    Cells shapeAt(Shape shape, Cell start) {
        Cells cells;
        switch (shape) {
            case dot: return {start};
            case edge: return draft_.filledAround(start).size() <= 3 ? Cells{start} : cells;
            case bar: return runFrom(start, Direction::right);
            case slant: return runFrom(start, Direction::upRight);
            case shield:
                // A start without a panda leaves the list empty. Otherwise the neighbours in lower
                // rows stay, and there must be two, so a panda over a hole gets no shield.
                if (holdsPanda(start)) cells = draft_.filledAround(start);
                std::erase_if(cells, [&](Cell cell) { return cell.row <= start.row; });
                return cells.size() == 2 ? cells : Cells();
            case patch:
                cells = draft_.cells();
                std::erase_if(cells, [&](Cell cell) { return draft_[cell].patch != draft_[start].patch; });
                return cells.size() >= 3 && cells.size() <= 10 ? cells : Cells();
        }
        return cells;
    }

    void put(Cell cell, const std::string& symbol) {
        for (const Cell each : {cell, draft_.twin(cell)}) {
            // Matters where a cell is its own twin or a patch holds both twins: a cell that an
            // earlier round left no longer plain is not written again.
            if (!plain(each)) continue;
            std::string word = each == cell ? symbol : mirrored(symbol);
            if (word.front() == '_') word.replace(0, 1, symbolOfCell(draft_[each].codes));
            draft_[each].codes = cellFromSymbol(word).value();
        }
    }

    Draft& draft_;
    Feature feature_;
    engine::Random& random_;
};

std::vector<std::string> symbolsFor(Feature feature, int levelIndex) {
    // Gift bags depend on the level, so their symbols come from the kinds that open at this index
    // and not from the recipe.
    if (feature != Feature::giftBag) return bake::split(recipes.at(feature).symbols);
    std::vector<std::string> working;
    for (int bag = number(BubbleType::firstGiftBag); bag <= number(BubbleType::lastGiftBag); ++bag) {
        const auto kind = static_cast<BubbleType>(bag);
        if (giftBagOpens(levelIndex, kind)) working.push_back(symbolOfCell({kind}));
    }
    return working;
}

}  // namespace

void seatPandas(Draft& draft, int count, engine::Random& random) {
    Cells seats = draft.cells();
    std::erase_if(seats, [&](Cell cell) { return !draft[cell].seat || draft.twin(cell) < cell; });
    // The highest seat is always taken, so that the whole board has to be climbed. Each further panda sits as far from
    // the others as it can.
    Cells taken;
    const auto room = [&](Cell seat) {
        // With nothing taken each seat has the same room, and max returns the first of equals. The
        // first pick therefore follows the order of draft.cells(), which is why the shuffle waits
        // until after it; from then on it settles ties.
        float nearest = boardRows;
        for (const Cell other : taken) nearest = std::min(nearest, seat.distanceTo(other));
        return nearest;
    };
    while (std::ssize(taken) < count && !seats.empty()) {
        const Cell seat = std::ranges::max(seats, {}, room);
        std::erase(seats, seat);
        shuffle(seats, random);
        for (const Cell cell : {seat, draft.twin(seat)}) {
            // A pair adds two, so a count of 3 can end with 4 pandas; a seat that is its own twin
            // is counted once.
            if (std::ranges::count(taken, cell) == 0) taken.push_back(cell);
            draft[cell].codes.decoration = BubbleType::panda;
        }
    }
}

bool furnish(Draft& draft, Feature feature, int levelIndex, engine::Random& random) {
    const Recipe& recipe = recipes.at(feature);
    const std::vector<std::string> symbols = symbolsFor(feature, levelIndex);
    const Shape shape = pick(recipe.shapes, random);
    Furnisher furnisher(draft, feature, random);
    bool placed = false;
    // From the bottom up. With 30 rows and a step of 22, the first window is rows 21 to 29 and the
    // second ends at row 7, where suits() refuses rows 0 to 2.
    for (int end = draft.height(); end > firstFurnishedRow + 1; end -= recipe.rowsApart) {
        placed |= furnisher.place(shape, pick(symbols, random), end - std::min(recipe.rowsApart, 9), end);
    }
    return placed;
}

}  // namespace levels
