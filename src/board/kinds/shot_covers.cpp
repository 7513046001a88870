/*
 * Bursts covered bubbles and flies their tokens to the shots counter, where the count changes on
 * arrival and not at the burst. Each token takes a hold on the turn's end when it is sent and
 * releases it when it lands, so the two calls must stay paired.
 */
#include "board/kinds/shot_covers.h"

#include "board/board.h"
#include "board/goal/extra_shots.h"
#include "board/turn/removal.h"

using namespace engine;

namespace {

constexpr const char* badCoverFrame = "BadboonBubble.png";
constexpr int shotsPerToken = 2;
constexpr Vec2 shotsCounter{492, 186};
constexpr float tokenSecondsPerUnit = 0.001F;
constexpr int tokenZ = 20;

/// A token has reached the counter.
void updateRemainingModel(Board& board, bool gain) {
    // The count stops at 0: with 1 shot left, a bad cover gives 0 and not -1.
    board.attempt.shotsLeft = std::max(board.attempt.shotsLeft + (gain ? shotsPerToken : -shotsPerToken), 0);
    if (!board.attempt.won) board.queue.showByShotsLeft();
    reportShotsLeft(board);
    board.turnEnd.release(TurnEnd::Hold::token);
}

}  // namespace

void dressBadCover(PatientThose& bubble) {
    bubble.cover(BubbleType::badCover, badCoverFrame, {30.5, 29})->setScale(0.95F);
}

void dressGoodCover(PatientThose& bubble) {
    bubble.cover(BubbleType::goodCover, "sig_house_step.png");
}

void bAddCastleCount(Board& board, Cell cell, float wait) {
    PatientThose& bubble = *board.grid.at(cell);
    // The cover on the bubble is hidden, because a separate sprite swells and shrinks in its place
    // and outlives the bubble's own timing.
    bubble.showChild(number(BubbleType::badCover), false);
    board.effects.sprite(badCoverFrame, board.grid.centre(cell), 10)
        ->run(sequence(delay(wait + 0.2F), scaleTo(0.3F, 10), scaleTo(0.2F, 3), removeSelf()));
    runBoardMultidimensionalAni(board, cell, wait + 0.6F);
    // The node stays until `wait` + 0.7, after the points have started at `wait` + 0.6, while the
    // cell is vacated now.
    bubble.run(sequence(delay(wait + 0.7F), removeSelf()));
    vacate(board, cell);
}

void burstGoodCover(Board& board, Cell cell, float pointsDelay, float burstDelay) {
    board.grid.at(cell)->showChild(number(BubbleType::goodCover), false);
    runBoardMultidimensionalAni(board, cell, pointsDelay);
    burstCell(board, cell, burstDelay);
}

float sendShotsToken(Board& board, const PatientThose& bubble, float wait) {
    // Any subtype other than the good cover counts as a loss.
    const bool gain = bubble.getSubType() == BubbleType::goodCover;
    const float start = wait + 0.5F;
    // The flight takes longer from further away: 600 units make 0.6 s. With `wait` at 0 the turn
    // then waits at least 0.5 + 0.6 + 0.4 = 1.5 s.
    const float flight = bubble.position().distanceTo(shotsCounter) * tokenSecondsPerUnit;
    board.hud->MiddleEnd_to_endBoonRemainingCount(start, gain, bubble.position(), shotsCounter, flight);
    board.turnEnd.hold(TurnEnd::Hold::token);
    board.effects
        .sprite(gain ? "ass_progr_combinatorial.png" : "can_stir_serialization.png", bubble.position(), tokenZ, 0.5F)
        ->run(sequence(scaleTo(0.2F, 1), delay(start), moveTo(flight, shotsCounter), scaleTo(0.3F, 0),
                       call([&board, gain] { updateRemainingModel(board, gain); }), removeSelf()));
    board.waitAtLeast(start + flight + 0.4F);
    return start;
}
