/*
 * Removes one dark-green bubble and drains the lanterns, at most once until lanternsDrained is
 * reset.
 */
#include "board/kinds/dark_green.h"

#include "board/board.h"

void deleteDarkGreenBubble(Board& board, Cell cell) {
    board.attempt.darkGreenHit = true;
    board.effects.particle("zemko_pawor_floor.plist", board.grid.centre(cell));
    board.grid.discard(cell);
    if (!std::exchange(board.turn.lanternsDrained, true)) board.hud->SharedDarkPowers();
}
