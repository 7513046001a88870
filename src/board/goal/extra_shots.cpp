/*
 * Resumes an attempt that was lost, with added shots or after a skull. Adding shots clears the
 * loss at once but raises the count only after a delay, and holds the end of the turn until the
 * new count has been reported. Continuing after a skull checks that hold, so that shots still on
 * their way do not count as none.
 */
#include "board/goal/extra_shots.h"

#include "board/board.h"
#include "board/board_layer.h"
#include "board/goal/level_end.h"

using namespace engine;

namespace {

constexpr int smallOfferShots = 3;
constexpr int firstTierWithFewerShots = 4;

void forgiveSkull(Board& board) {
    board.attempt.skullHit = false;
    board.effects.endSmoke();
}

void grantColourBubble(Board& board) {
    // Arming twice would save the colour shot itself as the kind to restore.
    if (board.turnEnd.shotInFlight() || board.armed.colourBubble) return;
    PatientThose& ready = board.queue.ready();
    board.armed.colourBubble = true;
    board.armed.savedReadyKind = ready.getType();
    ready.become(BubbleType::colourShot);
    board.shows.addSproutBubbleParticle();
    board.guide.updateLine(BubbleType::red, true);
}

void grant(Board& board, int offer) {
    const bool small = offer == ShotOffer::three || offer == ShotOffer::threeQuickly;
    const int shots = small ? smallOfferShots : usualShotsAdded(board);
    board.attempt.shotsLeft += shots;
    if (offer == ShotOffer::usualWithColourBubble) grantColourBubble(board);
    if (offer > ShotOffer::usual && board.armed.superSight) ShortBoardMaskStickDisvisible(board);
    board.queue.showByShotsLeft();
    board.hud->LoaderAddBubbleWatchtowerAni(shots);
}

}  // namespace

void reportShotsLeft(Board& board) {
    board.listener->bubbleLayerNotifyUpdateRemainingBubbleToken(board.attempt.shotsLeft, board.attempt.won);
}

int usualShotsAdded(const Board& board) {
    return board.options.contentTier < firstTierWithFewerShots ? 10 : 5;
}

void addShots(Board& board, int offer) {
    // Must come before the grant, which raises the count that tells whether the last shot was
    // spent.
    if (board.attempt.shotsLeft < 1) board.pandas.stopCrying();
    forgiveSkull(board);
    board.attempt.lost = false;
    board.turnEnd.hold(TurnEnd::Hold::addition);

    const bool quickly = offer == ShotOffer::threeQuickly;
    if (!quickly) board.shows.FloorAddBubbleEf();
    // The usual wait of 2 seconds covers the gift bubbles, the last of which lands at about 1.8.
    // The hold ends after 2.7 seconds, or 1.2 for the quick offer.
    board.layer.run(
        sequence(delay(quickly ? 0.5F : 2), call([&board, offer] { grant(board, offer); }), delay(0.7F), call([&board] {
                     reportShotsLeft(board);
                     board.turnEnd.release(TurnEnd::Hold::addition);
                 })));
}

void continueAfterSkull(Board& board) {
    forgiveSkull(board);
    if (board.attempt.won) return;
    board.attempt.lost = board.attempt.shotsLeft < 1 && !board.turnEnd.holds(TurnEnd::Hold::addition);
    if (board.attempt.lost) return notifyGameOverAndBeachAddBubbleFarmland(board, 1);
    board.queue.showByShotsLeft();
    board.input.setEnable();
}
