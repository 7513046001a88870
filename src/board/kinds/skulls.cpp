/*
 * Marks the attempt as hit and bursts the whole linked group of skulls as a wave from the one that
 * was struck.
 */
#include "board/kinds/skulls.h"

#include "board/board.h"
#include "board/rules/groups.h"
#include "board/turn/removal.h"

namespace {

constexpr float secondsPerCell = 0.08F;

/// The skulls that are linked to this one.
std::vector<Cell> findIsLibraryBubble(const Field& field, Cell cell) {
    return sameColourGroup(field, cell, BubbleType::skull);
}

}  // namespace

void hitSkull(Board& board, Cell cell, bool smoke) {
    board.attempt.skullHit = true;
    // The group is collected before the first burst. A skull 3 cells away goes after 0.24 s.
    for (const Cell linked : findIsLibraryBubble(board.grid.field(), cell))
        burstCell(board, linked, secondsPerCell * cell.distanceTo(linked));
    if (smoke) board.effects.showSmokeParticleUnless(board.grid.centre(cell));
}
