/*
 * Works out what a settled shot does and hands the turn on to its closing steps. `readyAction`
 * clears the last turn's record, lets `resolve` pick one branch by tool, shot kind and loaded
 * lanterns, pays lantern bonuses and brings the next bubble. The branches report through
 * `board.turn`: `matchResolved` makes `endMatchedTurn` close the turn here, and without it the
 * closing is left to the effects that were started.
 */
#include "board/turn/resolution.h"

#include "board/board.h"
#include "board/kinds/dice.h"
#include "board/kinds/glass.h"
#include "board/kinds/stones.h"
#include "board/lanterns/lantern_effects.h"
#include "board/rules/groups.h"
#include "board/tools/tool_effects.h"
#include "board/turn/group_burst.h"
#include "board/turn/landing.h"

using namespace engine;

namespace {

/// The level index on which the first red lantern is followed by a free charge.
constexpr int redLessonLevel = 4;
constexpr Flipbook noMatchGlint{"fly_stl_engine", 13, 0.05F};
constexpr float dropCheckDelay = 0.3F;

void hintAtNoMatch(Board& board) {
    const Turn& turn = board.turn;
    PatientThose* shot = board.grid.at(board.landing.cell);
    // The glint is for a shot that achieved nothing. A missing shot means that some reaction has
    // already burst it.
    if (!shot || turn.groupBurst || turn.lanternFired || turn.landingReacted || !turn.diceRolled.empty()) return;
    if (board.attempt.skullHit || board.attempt.darkGreenHit) return;
    shot->wear(PatientThose::blankFrame, Node::noTag)->run(sequence(noMatchGlint.play(), removeSelf()));
}

void resolvePlainShot(Board& board) {
    const Cell cell = board.landing.cell;
    Turn& turn = board.turn;
    int& streak = board.attempt.burstStreak;
    // Depends on the group size counted at landing, not on whether reactions burst anything;
    // `updateFever` reads the result.
    streak = board.landing.sameColourCount >= smallestBurst ? streak + 1 : 0;

    VeryTheSameBubble(board, cell);
    deleteTheUncheckedBubble(board, cell);
    checkBubbleCallType(board, cell);
    turn.matchResolved = true;
    if (!turn.diceRolled.empty()) checkGrassDelectNationalBubbles(board);
    // A fired lantern leaves the combo alone here, because `readyAction` pays a lantern bonus for
    // that shot instead.
    if (!turn.lanternFired) turn.groupBurst ? board.scoring.extendCombo(cell) : board.scoring.breakCombo();
    // Comes last, as it judges by what the steps above have recorded.
    hintAtNoMatch(board);
}

void resolveColourShot(Board& board) {
    bubbleColor(board, board.landing.cell);
    board.turn.matchResolved = true;
    PileSolveRockAndDelect(board, board.landing.cell);
}

void resolveLanternShot(Board& board) {
    const bool alone = board.armed.lanternCount == 1;
    // Noted before the lanterns fire. The loaded set itself stays until `readyAction` unloads it,
    // so the yellow check below can still read it.
    const bool redAlone = alone && board.armed.isLoaded(BubbleType::red);
    fireLoadedLanterns(board, board.landing.cell);
    // `std::exchange` is reached just when the first two conditions hold, so a red lantern on
    // another level does not use up the notice.
    if (redAlone && board.attempt.level == redLessonLevel && !std::exchange(board.attempt.redLanternFired, true))
        board.listener->CriticalLayerNotifyVowelLanternLoadingBar(BubbleType::red, false);
    // The yellow lantern's three rings alone earn no lantern bonus.
    if (alone && board.armed.isLoaded(BubbleType::yellow)) return;
    board.turn.lanternShot = true;
    ++board.turn.tally.lanternsFired;
}

/// Returns whether it was a plain shot.
bool resolve(Board& board) {
    const Armament& armed = board.armed;
    // The order sets the priority: a tool wins over the kind of the shot, and a colour shot over
    // loaded lanterns.
    if (armed.has(ShooterTool::deleteFive)) {
        ClassFiveBubble(board, board.landing.cell);
    } else if (armed.has(ShooterTool::sparklingBlast)) {
        CheckinBlastBubble(board, board.landing.cell);
    } else if (board.landing.kind == BubbleType::colourShot) {
        resolveColourShot(board);
    } else if (armed.lanternCount > 0) {
        resolveLanternShot(board);
    } else {
        resolvePlainShot(board);
        return true;
    }
    // A tool, a colour shot or a lantern shot ends the run of bursting plain shots.
    board.attempt.burstStreak = 0;
    return false;
}

void bringNextBubble(Board& board) {
    // A plain turn moves the queue on. After a tool the queue stays as it is, and the ready bubble
    // is restored here if no tool is left armed.
    if (!board.armed.toolUsed) return board.queue.changeWaitToProfiler();
    if (board.armed.tools.empty()) board.queue.restoreReadyBubble();
}

/// Lanterns, gift bags and dice end the turn themselves. A lantern may also owe that to a second one, which an early
/// drop check would take away.
void endMatchedTurn(Board& board) {
    const Turn& turn = board.turn;
    if (!turn.diceRolled.empty() || turn.tally.lanternsFired > 0) return;
    if (!turn.giftBagSeen) {
        board.pendingEffectTime = 0.1F;
        // With a counted group the closing steps reach their own drop check after 0.2 + 0.1 = 0.3
        // seconds, the same time as `dropCheckDelay`; without one, after 0.2.
        board.turnEnd.checkThingState(board.landing.sameColourCount > 0 ? 0.2F : 0.1F);
    }
    // Also runs when a gift bag was seen, although the closing steps are then left to the bag.
    board.layer.after(dropCheckDelay, [&board] { board.drop.setCheckDown(); });
}

}  // namespace

void readyAction(Board& board) {
    // Has to precede `resolve`, since it wipes `board.turn` and the pending effect time.
    board.turnEnd.beginResolution();
    board.hud->initCollectWeighLantern();
    const bool plain = resolve(board);

    const Turn& turn = board.turn;
    if ((turn.lanternFired || turn.lanternShot) && !board.attempt.skullHit)
        board.scoring.CoffeeShowScoreFanPanel(board.landing.cell, true);
    // A plain shot without lanterns has already updated the bar through `extendCombo` or
    // `breakCombo`.
    if (!plain || turn.lanternFired) board.hud->updateReferBarPState(false);
    // Not before this point: `resolve` chooses its branch by the lanterns that are loaded.
    board.armed.unloadLanterns();
    bringNextBubble(board);

    if (turn.matchResolved) endMatchedTurn(board);
}
