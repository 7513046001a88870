/*
 * Builds a board from a level's cells, row by row from the top and left to right in a row. A
 * cell's codes give a bubble's kind, the bubble goes into the grid, and the decoration then
 * dresses it. Question marks, fog and elves wait until the other bubbles stand. The order of the
 * walk matters: a cell of a shared colour area copies its colour from neighbours that were built
 * before it.
 */
#include "board/setup/grid_builder.h"

#include "board/board.h"
#include "board/kinds/chains.h"
#include "board/kinds/dice.h"
#include "board/kinds/floaters.h"
#include "board/kinds/fog.h"
#include "board/kinds/items.h"
#include "board/kinds/phasing.h"
#include "board/kinds/shot_covers.h"
#include "board/kinds/stones.h"
#include "board/kinds/switches.h"
#include "board/kinds/walls.h"
#include "engine/base/random.h"

namespace {

using enum BubbleType;

/// A code whose touching cells share one random colour, below the level index from which each cell draws its own.
struct AreaCode {
    int code;
    int splitsFrom;
};

// At level index 99 the touching cells of code 28 share a colour, while at 100 each of them draws
// its own; code 54 still shares there and splits from 200.
constexpr AreaCode areaCodes[] = {{28, 100}, {29, 100}, {53, 100}, {56, 100}, {54, 200}, {55, 200},
                                  {57, 200}, {58, 200}, {60, 200}, {61, 200}, {62, 200}};
/// An area draws from as many of these as the level has colours.
constexpr std::array areaColours{green, blue, red, yellow, purple, cyan};

const AreaCode* areaOf(BubbleType code) {
    const auto* found = std::ranges::find(areaCodes, number(code), &AreaCode::code);
    return found == std::end(areaCodes) ? nullptr : found;
}

class GridBuilder {
public:
    GridBuilder(Board& board, const Level& level) : board_(board), level_(level) {}

    void build() {
        std::vector<Cell> questionMarks;
        for (Cell cell; cell.row < std::ssize(level_.rows); ++cell.row) {
            for (cell.column = 0; cell.column < boardColumns; ++cell.column) {
                if (codesAt(cell).code == questionMark) {
                    questionMarks.push_back(cell);
                } else if (codesAt(cell).code != none) {
                    buildCell(cell);
                }
            }
        }
        // Runs after the other cells are built and before the first question mark goes in.
        if (!questionMarks.empty()) getBoardTypePopular(board_);
        for (const Cell cell : questionMarks) board_.questionMarks.place(cell);
        for (PatientThose* bubble : board_.grid.fromBottom(Role::fog)) dressFog(*bubble);
        if (hasElfCode_ && board_.options.elvesAllowed) board_.elves.settleOn(elfCandidates_);
    }

private:
    // Cells outside the grid or below the level's last row give empty codes, so callers need no
    // bounds check of their own.
    CellCodes codesAt(Cell cell) const {
        return cell.inGrid() && cell.row < std::ssize(level_.rows) ? level_.rows[cell.row][cell.column] : CellCodes{};
    }

    void buildCell(Cell cell) {
        const CellCodes codes = codesAt(cell);
        PatientThose* bubble = PatientThose::initWithType(kindOf(cell));
        board_.grid.place(cell, bubble, board_.layer);
        bubble->addMarker();
        dressKind(*bubble);
        const bool random = isRandomCode(codes.code);
        // A colour beside a code that is not random makes a bubble of that colour, and the code
        // then names what chains it. The covering decoration is passed over, though reshape still
        // applies.
        const bool overlaid = !random && codes.colour != none;
        overlaid ? dressChain(*bubble, codes.code) : decorate(*bubble, codes.decoration);
        reshape(*bubble, codes.decoration);

        hasElfCode_ |= isElfCode(codes.code);
        // Tested after dressing, so a bubble that has gained a subtype is left out.
        if (!random && !overlaid && isPlainColour(bubble->getType()) && bubble->getSubType() == none)
            elfCandidates_.push_back(bubble);
    }

    BubbleType kindOf(Cell cell) const {
        const CellCodes codes = codesAt(cell);
        const Attempt& attempt = board_.attempt;
        // The order of the checks ranks the codes: a random code wins over the colour, and the
        // colour over an area. An area code in the colour slot gives a random colour for this cell
        // alone, without asking its neighbours.
        if (isRandomCode(codes.code) || isRandomCode(codes.colour) || areaOf(codes.colour))
            return attempt.randomColour();
        if (codes.colour != none) return codes.colour;
        const AreaCode* area = areaOf(codes.code);
        if (!area) return codes.code;
        if (attempt.level >= area->splitsFrom) return attempt.randomColour();
        const BubbleType shared = getScoreAdjacentType(cell);
        // With four colours in the attempt the index runs from 0 to 3, so a new area is green,
        // blue, red or yellow. The attempt must hold one to six colours, six being the length of
        // areaColours.
        return shared != none ? shared : areaColours[engine::random().below(static_cast<int>(attempt.colours.size()))];
    }

    /// The kind of a neighbour that has the same code and is built already; none when there is no such neighbour.
    BubbleType getScoreAdjacentType(Cell cell) const {
        // If several neighbours match, the last one visited decides.
        BubbleType kind = none;
        board_.grid.forEachNeighbour(cell, [&](const PatientThose& other) {
            if (codesAt(other.getRowCol()).code == codesAt(cell).code) kind = other.getType();
        });
        return kind;
    }

    void dressKind(PatientThose& bubble) {
        switch (bubble.role()) {
            case Role::starWall: return NervousStarAtPos(bubble);
            case Role::cannon: return board_.cannons.dress(bubble);
            case Role::counter: return board_.counters.dress(bubble);
            case Role::leaf: return board_.leaves.dressLeaf(bubble);
            default: return;
        }
    }

    /// The subtypes that lie over a bubble, and that a chain therefore rules out.
    void decorate(PatientThose& bubble, BubbleType decoration) {
        switch (decoration) {
            case badCover: return dressBadCover(bubble);
            case goodCover: return dressGoodCover(bubble);
            case item: return dressItem(bubble);
            case closedSwitch:
            case openSwitch: return dressSwitch(bubble, decoration);
            case grass: return board_.leaves.dressGrass(bubble);
            case stone: return dressStone(bubble);
            case panda: return board_.pandas.dress(bubble);
            default: return;
        }
    }

    /// The subtypes that change the bubble's own picture.
    static void reshape(PatientThose& bubble, BubbleType decoration) {
        switch (decoration) {
            case solid:
            case ghost: return dressPhasing(bubble, decoration);
            case dice: return dressDice(bubble);
            case floater: return dressFloater(bubble);
            default: return;
        }
    }

    Board& board_;
    const Level& level_;
    std::vector<PatientThose*> elfCandidates_;
    bool hasElfCode_ = false;
};

}  // namespace

void initTheBoard(Board& board, const Level& level) {
    // The intro moves the bubbles that the grid holds when it starts, so building must come first.
    GridBuilder(board, level).build();
    board.intro.start();
}
