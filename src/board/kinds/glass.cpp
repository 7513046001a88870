/*
 * Breaks the glass bubbles beside a landing, and does nothing until the armed flag for glass is
 * set; the check reads that same flag.
 */
#include "board/kinds/glass.h"

#include "board/board.h"
#include "board/turn/removal.h"

namespace {

/// The shards of one bubble.
void deleteTheUncheckedBubbleEf(Board& board, Cell cell) {
    board.effects.particle("guide_particle/glass_bubble.plist", board.grid.centre(cell), BubbleGrid::bubbleZ);
}

}  // namespace

bool checkTheGlassWelcome(const Board& board, Cell landing) {
    return board.armed.glassInPlay && board.grid.touches(landing, Role::glass);
}

void deleteTheUncheckedBubble(Board& board, Cell landing) {
    if (!board.armed.glassInPlay) return;
    board.grid.forEachNeighbour(landing, [&](const PatientThose& bubble) {
        if (bubble.role() != Role::glass) return;
        const Cell cell = bubble.getRowCol();
        runBoardMultidimensionalAni(board, cell, 0.2F);
        deleteTheUncheckedBubbleEf(board, cell);
        // Discarded last, because `bubble` refers to what this cell holds.
        board.grid.discard(cell);
    });
}
