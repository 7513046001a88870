/*
 * Builds the bare outline of a board from motifs, before any colour. drawOutline() chooses the
 * ending first, then fills the rows between it and the crown, while append() turns the marks of
 * each motif into spots. tieTogether() goes last, since it needs all rows to find the cells with
 * no link to the top row. The draft keeps pointers into the motifs, which must outlive it.
 */
#include "levels/outline.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace levels {
namespace {

using Choices = std::vector<const Motif*>;

Choices motifsFor(const Motifs& motifs, std::initializer_list<Motif::Use> uses) {
    Choices choices;
    for (const Motif& motif : motifs) {
        if (std::ranges::count(uses, motif.use) > 0) choices.push_back(&motif);
    }
    return choices;
}

int heightOf(const Motif* motif) {
    return static_cast<int>(motif->rows.size());
}

Spot spotFor(char mark, int piece) {
    // Empty spots carry their piece too, as growStem() looks there for the symmetry of a cell it
    // fills.
    if (mark == '.') return {.piece = piece};
    if (mark == '*') return {.area = Spot::woven, .piece = piece, .setting = true};
    return {.area = static_cast<char>(std::tolower(mark)), .piece = piece, .seat = std::isupper(mark) != 0};
}

void append(Draft& draft, const Motif* motif, engine::Random& random) {
    const int piece = static_cast<int>(draft.pieces.size());
    draft.pieces.push_back(motif);
    // The first motif decides which rows are shifted, so it needs no gap above itself.
    if (piece == 0) draft.geometry.oddRowsShifted = !motif->startsShifted;
    // A motif that is out of step with the rows leaves a gap, which only stems cross: a neck to cut.
    if (draft.geometry.isShifted(draft.height()) != motif->startsShifted) {
        draft.rows.emplace_back().fill(spotFor('.', piece));
    }
    const bool turnedOver = random.below(2) == 0;
    for (std::string marks : motif->rows) {
        if (turnedOver) std::ranges::reverse(marks);
        auto& row = draft.rows.emplace_back();
        for (size_t column = 0; column < marks.size(); ++column) row[column] = spotFor(marks[column], piece);
    }
}

std::set<Cell> hanging(const Draft& draft) {
    std::set<Cell> held;
    std::vector<Cell> open = draft.cells();
    std::erase_if(open, [](Cell cell) { return cell.row > 0; });
    while (!open.empty()) {
        const Cell cell = open.back();
        open.pop_back();
        if (held.insert(cell).second) std::ranges::copy(draft.filledAround(cell), std::back_inserter(open));
    }
    return held;
}

/// Fills the shortest way from a cell to any of `held`, and its mirror image.
void growStem(Draft& draft, Cell from, const std::set<Cell>& held) {
    std::map<Cell, Cell> cameFrom{{from, from}};
    std::deque<Cell> open{from};
    // Nothing but a held cell ends the search, so one must be within reach.
    for (; !held.contains(open.front()); open.pop_front()) {
        for (const Cell next : draft.geometry.neighbours(open.front())) {
            if (!draft.inside(next) || !cameFrom.emplace(next, open.front()).second) continue;
            // Going through what is there already costs nothing.
            open.insert(draft.filled(next) ? open.begin() + 1 : open.end(), next);
        }
    }
    for (Cell cell = open.front(); cell != from; cell = cameFrom.at(cell)) {
        if (draft.filled(cell)) continue;
        draft[cell].area = Spot::woven;
        const Cell opposite = draft.mirror(cell);
        if (draft.pieces[draft[cell].piece]->symmetric && !draft.filled(opposite)) draft[opposite].area = Spot::woven;
    }
}

void tieTogether(Draft& draft) {
    std::set<Cell> held = hanging(draft);
    for (const Cell cell : draft.cells()) {
        if (held.contains(cell)) continue;
        growStem(draft, cell, held);
        // One stem ties its whole island, so the other cells of that island are then skipped.
        held = hanging(draft);
    }
}

}  // namespace

Draft drawOutline(const Motifs& motifs, int rows, int turn, engine::Random& random) {
    const Choices crowns = motifsFor(motifs, {Motif::Use::crown});
    const Choices tails = motifsFor(motifs, {Motif::Use::tail});
    const Choices bodies = motifsFor(motifs, {Motif::Use::body});
    const Choices leads = motifsFor(motifs, {Motif::Use::body, Motif::Use::picture});

    // The lead comes last or next to last, where the player sees it on the first screen.
    constexpr int stride = 29;
    // A stride of 29 reaches each lead as long as their number is no multiple of 29: with 40
    // leads, turns 0 to 3 give 0, 29, 18 and 7.
    Choices ending{leads[static_cast<size_t>(turn) * stride % leads.size()]};
    const Motif* crown = pick(crowns, random);
    int left = rows - heightOf(crown) - heightOf(ending[0]);
    // Only a body gets a tail below it, about three times in four; a picture stays last.
    if (left >= 5 && ending[0]->use == Motif::Use::body && random.below(4) > 0) {
        ending.push_back(pick(tails, random));
        left -= heightOf(ending[1]);
    }

    Draft draft;
    append(draft, crown, random);
    // Stops with up to 3 rows to spare, and a tall motif or the gap rows can take the board over
    // the wanted height.
    while (left >= 4) {
        // Tall boards repeat a motif now and then, which reads as a design rather than a heap.
        const bool echo = draft.pieces.size() > 2 && random.below(3) == 0;
        // An echo is the piece before the last, so A B is followed by A. The size test keeps the
        // crown from coming back.
        const Motif* next = echo ? draft.pieces.end()[-2] : pick(random.below(4) == 0 ? leads : bodies, random);
        append(draft, next, random);
        left -= heightOf(next);
    }
    for (const Motif* motif : ending) append(draft, motif, random);
    tieTogether(draft);
    return draft;
}

}  // namespace levels
