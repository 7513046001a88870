/*
 * Finds connected bubbles for matching, hanging and unlocking chains. Colour groups and the
 * hanging check share one flood fill; they differ in the conditions they pass and in how long the
 * table of seen cells lives, which is one group for sameColourGroup and the whole board for
 * heldCells. Chains are instead walked in straight lines from a key, by a table of rules.
 */
#include "board/rules/groups.h"

#include <algorithm>

namespace {

/// The cells reached from `start` through cells that `joins`, going on only from those that `spreads`.
std::vector<Cell> flood(const Field& field, Cell start, CellTable<bool>& seen, auto joins, auto spreads) {
    std::vector<Cell> cells;
    const auto visit = [&](Cell cell) {
        // holds() must come first: it rejects cells outside the grid, which must not be used as an
        // index into `seen`.
        if (!field.holds(cell) || seen[cell] || !joins(field.at(cell))) return;
        seen[cell] = true;
        cells.push_back(cell);
    };
    visit(start);
    // The result doubles as the queue; the loop goes by index because visit() may make the vector
    // reallocate.
    for (std::size_t next = 0; next < cells.size(); ++next) {
        if (!spreads(field.at(cells[next]))) continue;
        for (const Cell neighbour : field.geometry().neighbours(cells[next])) visit(neighbour);
    }
    return cells;
}

/// Whether a connected cluster hangs from the ceiling or from an anchor.
bool checkBoardApproximate(const Field& field, const std::vector<Cell>& cluster) {
    bool hasFloater = false, hasOther = false;
    for (const Cell cell : cluster) {
        const Piece piece = field.at(cell);
        if (cell.row == 0 || (piece.kind == BubbleType::cloud && cluster.size() > 1)) return true;
        (piece.sub == BubbleType::floater ? hasFloater : hasOther) = true;
    }
    // Known only after the whole cluster is read: two floaters alone are not held, a floater
    // joined to one red bubble is.
    return hasFloater && hasOther;
}

struct ChainRule {
    BubbleType key;
    std::vector<Direction> directions;
    std::vector<BubbleType> links;
};

const std::vector<ChainRule>& chainRules() {
    using enum BubbleType;
    using enum Direction;
    static const std::vector<ChainRule> rules{
        {rowKey, {left, right}, {rowLink, rowLinkLeft, rowLinkRight}},
        {keyRight, {right}, {rowLink, rowLinkRight}},
        {keyLeft, {left}, {rowLink, rowLinkLeft}},
        {fallingKey, {upLeft, downRight}, {fallingLink, fallingLinkLeft, fallingLinkRight}},
        {keyDownRight, {downRight}, {fallingLink, fallingLinkRight}},
        {keyUpLeft, {upLeft}, {fallingLink, fallingLinkLeft}},
        {risingKey, {upRight, downLeft}, {risingLink, risingLinkLeft, risingLinkRight}},
        {keyUpRight, {upRight}, {risingLink, risingLinkRight}},
        {keyDownLeft, {downLeft}, {risingLink, risingLinkLeft, risingLinkRight}},
    };
    return rules;
}

}  // namespace

std::vector<Cell> sameColourGroup(const Field& field, Cell start, BubbleType kind) {
    CellTable<bool> seen;
    // A start that is empty or does not match gives an empty group; a matching key as the start
    // gives only itself.
    return flood(
        field, start, seen, [kind](Piece piece) { return piece.kind == kind && !hasTrait(piece, Trait::unmatchable); },
        [](Piece piece) { return roleOf(piece) != Role::key; });
}

CellTable<bool> heldCells(const Field& field) {
    const auto any = [](Piece) { return true; };
    CellTable<bool> seen, held;
    for (const Cell cell : field.occupied()) {
        // A cell of an earlier cluster is already seen, so its flood comes back empty and each
        // cluster is judged once.
        const std::vector<Cell> cluster = flood(field, cell, seen, any, any);
        if (!checkBoardApproximate(field, cluster)) continue;
        for (const Cell member : cluster) held[member] = true;
    }
    return held;
}

std::vector<Cell> chainOfKey(const Field& field, Cell key) {
    const auto rule = std::ranges::find(chainRules(), field.at(key).sub, &ChainRule::key);
    if (rule == chainRules().end()) return {};
    const auto continues = [&](Cell cell) {
        const BubbleType sub = field.at(cell).sub;
        return sub == rule->key || std::ranges::count(rule->links, sub) > 0;
    };
    std::vector<Cell> chain{key};
    for (const Direction direction : rule->directions) {
        const auto next = [&](Cell cell) { return field.geometry().neighbour(cell, direction); };
        // With keyRight in column 3, fitting links in 4 and 5 and nothing in 6, the chain is 3, 4,
        // 5. Outside the grid at() gives an empty piece, which also ends the walk.
        for (Cell cell = next(key); continues(cell); cell = next(cell)) chain.push_back(cell);
    }
    return chain;
}
