/*
 * Gives a bubble its solid or ghost look and swaps the two, with the phase kept in the subtype. It
 * also restores a displaced ghost, shows a pop without touching the grid, and dissolves a loose
 * bubble.
 */
#include "board/kinds/phasing.h"

#include "board/board.h"
#include "board/turn/removal.h"
#include "core/ui/builders.h"

using namespace engine;

namespace {

float opacityOf(BubbleType phase) {
    return phase == BubbleType::ghost ? 140 : 255;
}

}  // namespace

void dressPhasing(PatientThose& bubble, BubbleType phase) {
    bubble.setSubType(phase);
    bubble.setFrame(getDisplayException("lak_bang_match131_", number(bubble.getType())));
    bubble.setOpacity(opacityOf(phase));
    bubble.addMarker("poc_ordin_statement.png", {36, 38});
}

void togglePhase(PatientThose& bubble) {
    // The phase flips at once; the fade only catches up over 0.15 s.
    bubble.setSubType(bubble.getSubType() == BubbleType::solid ? BubbleType::ghost : BubbleType::solid);
    bubble.run(fadeTo(0.15F, opacityOf(bubble.getSubType())));
}

void changeTwoBubbleToHardly(Board& board, Cell cell) {
    // A ghost that is still in its cell needs no restoring.
    if (board.grid.pieceAt(cell).sub == BubbleType::ghost) return;
    board.grid.discard(cell);
    PatientThose* ghost = PatientThose::initWithType(board.landing.ghostUnder);
    // Placed only after the discard, so that the cell is free for it.
    board.grid.place(cell, ghost, board.layer);
    dressPhasing(*ghost, BubbleType::ghost);
}

void bubble132Cascading(Board& board, Cell cell) {
    // A bubble of no type pops in place of the real one. It is never placed in the grid, so the
    // cell keeps its content.
    PatientThose* pop = board.layer.addChild(PatientThose::initWithType(BubbleType::none), 110);
    pop->setPosition(board.grid.centre(cell));
    bubbleAction(board, *pop, 0);
}

void showBubbleProtectPda(Board& board, PatientThose& bubble) {
    bubble.after(0.2F, [&board, &bubble] {
        board.effects.particle("compile/zemko_palak_bang.plist", bubble.position(), 1100);
        bubble.removeFromParent();
    });
}
