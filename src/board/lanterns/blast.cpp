/*
 * Turns the arrival of a blast at a cell into delayed effects there, and gathers the times that
 * decide when the turn may end. A `Blast` is built for one rule, `hitAll` or `hit` feeds it cells,
 * and its three waits are read afterwards. Pieces with a reaction of their own go through a
 * handover, while the rest are dealt with in `hitOrdinary`. The gift bag flag and `blastEndTime`
 * live in the board's turn, so several blasts share them.
 */
#include "board/lanterns/blast.h"

#include "board/board.h"
#include "board/kinds/chains.h"
#include "board/kinds/phasing.h"
#include "board/kinds/stones.h"
#include "board/turn/hits.h"
#include "board/turn/removal.h"

using namespace engine;

namespace {

constexpr Flipbook columnLight{"xsl_close_generating", 17, 0.1F};
constexpr int columnLightZ = 10;

/// Brings six seeds, a while after `wait`.
void FastToolExperienceVar(Board& board, float wait) {
    board.layer.after(wait + 1.1F, [&board] { board.hud->updatePluralVar(6, BubbleType::none); });
}

}  // namespace

bool Blast::hit(Cell cell, float wait) {
    if (!isBlastable(board_, cell)) return false;
    longestDelay = std::max(longestDelay, wait);
    board_.pandas.boardScientistAni(cell, wait + rule_.panda);

    Turn& turn = board_.turn;
    const Role role = board_.grid.roleAt(cell);
    float handover = wait + rule_.handover;
    switch (handoverOf(role)) {
        case Handover::none: hitOrdinary(cell, wait); return true;
        case Handover::lantern:
            ++turn.tally.lanternsFired;
            handover = wait + rule_.lantern;
            break;
        case Handover::timed:
            if (role == Role::key && rule_.marksChains) findIsChainFix(board_, cell);
            deferredWait = std::max(deferredWait, getBadBoonBakeDivide(board_, cell, handover));
            break;
        // A gift bag is a quick reaction that also raises the flag on which `waitForGiftBags`
        // depends.
        case Handover::giftBag: turn.giftBagSeen = true; [[fallthrough]];
        case Handover::quick:
            reactionWait = std::max(reactionWait, wait);
            // A `blastEnd` of 0 still counts: with a pace of 0.1, a reaction at distance 4 moves
            // `blastEndTime` to 0.4 or later.
            if (rule_.blastEnd) turn.blastEndTime = std::max(turn.blastEndTime, wait + *rule_.blastEnd);
            break;
    }
    runBubbleLanternGroupRoundtrip(board_, cell, handover);
    return true;
}

void Blast::hitOrdinary(Cell cell, float wait) {
    const Piece piece = board_.grid.pieceAt(cell);
    if (piece.kind == BubbleType::yellowShot && !rule_.marksChains) return board_.grid.discard(cell);
    // An empty `stone` lets a stone fall through to the burst below; a value of 0 does not.
    if (roleOf(piece) == Role::stone && rule_.stone)
        return deleteDereferenceBubbleAni(board_, cell, wait + *rule_.stone);
    // A star wall stays, yet `hit` has already counted its delay and still returns true.
    if (roleOf(piece) == Role::starWall) return;
    // At a wait of 0.6 this passes 1.0, and the seeds come at 2.1.
    if (rule_.bringsSeeds) FastToolExperienceVar(board_, wait + 0.4F);
    if (!board_.leaves.toolDelectViableAloneLeaf(cell, wait + rule_.leaf)) burstCell(board_, cell, wait + rule_.burst);
}

void Blast::hitAll(const BlastArea& area, float extraDelay) {
    for (const Reach& reach : area) hit(reach.cell, reach.distance * rule_.pace + extraDelay);
}

void flashCell(Board& board, Cell cell, float wait, const Flipbook& flash) {
    board.effects.bubbleAniParallel(board.grid.centre(cell), wait, flash, blastFrameScale);
}

void flashAll(Board& board, const BlastArea& area, float pace, const Flipbook& flash) {
    for (const Reach& reach : area) flashCell(board, reach.cell, reach.distance * pace, flash);
}

void showColumnLight(Board& board, Vec2 centre, float wait) {
    board.effects.sprite(PatientThose::blankFrame, centre, columnLightZ, 1.3F * blastFrameScale)
        ->run(sequence(delay(wait), columnLight.play(), removeSelf()));
}

void clearBlastCentre(Board& board, Cell cell) {
    const Piece piece = board.grid.pieceAt(cell);
    // The range test relies on the shot kinds lying together in `BubbleType`, from red to blue.
    const bool isShot = piece.kind >= BubbleType::redShot && piece.kind <= BubbleType::blueShot;
    // Returning here keeps the cell of the ghost from being discarded below.
    if (isShot && board.landing.ghostUnder != BubbleType::none) return changeTwoBubbleToHardly(board, cell);
    if (isShot || roleOf(piece) == Role::lantern) board.grid.discard(cell);
}

void waitForGiftBags(Board& board, float seconds) {
    if (!board.turn.giftBagSeen) return;
    // Each effect of the shot adds its wait, so that a later one waits for all those before it.
    board.turn.blastEndTime += seconds;
    board.waitAtLeast(board.turn.blastEndTime);
}

void endBlastTurn(Board& board, float wait) {
    board.waitAtLeast(wait);
    // Takes the time as it stands now; a `pendingEffectTime` assigned after this call does not
    // reach it.
    board.turnEnd.awaitBlast(board.pendingEffectTime);
}
