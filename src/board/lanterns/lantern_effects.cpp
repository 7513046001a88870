#include "board/lanterns/lantern_effects.h"

#include "board/board.h"
#include "board/turn/removal.h"

void fireLoadedLanterns(Board& board, Cell landing) {
    setOffLantern(board, landing);
}

void setOffLantern(Board& board, Cell cell) {
    burstCell(board, cell, 0);
    board.turnEnd.checkThingState(board.pendingEffectTime);
}
