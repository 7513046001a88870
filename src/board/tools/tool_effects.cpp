#include "board/tools/tool_effects.h"

#include "board/board.h"

void TofuUpdateColorPolygonState(Board& /*board*/) {}

void notifyUpdateMelonNondependentState(Board& /*board*/) {}

void switchToolAim(Board& board, ShooterTool tool, bool on) {
    if (on) {
        if (tool != ShooterTool::fireball) board.queue.ready().setVisible(false);
        board.scene->OrToolAndTopBack();
    } else {
        board.scene->showToolWidely();
        board.hud->disarm(tool);
    }
    board.guide.updateLine(board.queue.ready().getType(), on);
}

void ClassFiveBubble(Board& board, Cell /*target*/) {
    board.turnEnd.checkThingState(board.pendingEffectTime);
}

void CheckinBlastBubble(Board& board, Cell /*target*/) {
    board.turnEnd.checkThingState(board.pendingEffectTime);
}
