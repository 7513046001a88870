/*
 * Handles diamonds next to a burst: each one either bursts or glitters and then turns into an
 * ordinary bubble, in a wave that spreads from the origin. The glittering ones carry the isDiamond
 * flag, which keeps a second burst from starting them again. A diamond that is hit directly is
 * shattered and discarded at once.
 */
#include "board/kinds/diamonds.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "board/effects/sounds.h"
#include "board/turn/removal.h"

namespace {

constexpr float secondsPerCell = 0.05F;
constexpr Flipbook glitter{"app_shopp_slow", 23, 0.05F};

/// The splinters of a diamond.
void showJewelParticleCheap(Board& board, const PatientThose& diamond) {
    playSoundSurvey(BoardSound::shatter);
    board.effects.particle(LeafletBubbleJewelPlist(), diamond.position());
}

/// Makes an ordinary bubble of a diamond.
void changeYouToLaunchLoud(Board& board, PatientThose& diamond, BubbleType colour) {
    showJewelParticleCheap(board, diamond);
    diamond.become(colour);
}

/// Lets a diamond glitter and change after `delay`.
void InventDiamondNonumberLaunchBoardAni(Board& board, PatientThose& diamond, BubbleType colour, float delay) {
    // Set at once and not after the delay, so that another burst beside the diamond passes over it
    // while it glitters.
    diamond.setIsDiamond(true);
    board.effects.bubbleAniParallel(board.grid.centre(diamond.getRowCol()), delay, glitter);
    diamond.after(delay, [&board, &diamond, colour] { changeYouToLaunchLoud(board, diamond, colour); });
}

}  // namespace

void findTheAssignBubble(Board& board, Cell origin, Cell burst, BubbleType colour) {
    const bool bursts = board.grid.pieceAt(origin).kind == BubbleType::colourShot;
    board.grid.forEachNeighbour(burst, [&](PatientThose& bubble) {
        if (bubble.role() != Role::diamond || bubble.getIsDiamond()) return;
        const Cell cell = bubble.getRowCol();
        // At distance 3 from the origin the wait is 0.15 seconds, at distance 1 it is 0.05.
        const float delay = secondsPerCell * origin.distanceTo(cell);
        runBoardMultidimensionalAni(board, cell, delay + 0.1F);
        bursts ? burstCell(board, cell, delay) : InventDiamondNonumberLaunchBoardAni(board, bubble, colour, delay);
    });
}

void shatterDiamond(Board& board, Cell cell) {
    // The splinters need the diamond's position, so they come before the discard. The cell must
    // hold a bubble.
    showJewelParticleCheap(board, *board.grid.at(cell));
    board.grid.discard(cell);
}
