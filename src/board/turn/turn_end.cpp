/*
 * Drives a turn from the released shot to the decision on the level. `phase_` goes from flying
 * through resolving and closing to over, and each entry point checks or sets it, so that late or
 * repeated calls do no harm. The closing steps run as one sequence on `carrier_`. Counted holds
 * and awaited blasts feed into `verdict`, which can put a decision off until `release` asks again.
 */
#include "board/turn/turn_end.h"

#include <algorithm>

#include "board/board.h"
#include "board/goal/level_end.h"
#include "board/kinds/chains.h"
#include "board/kinds/toggles.h"
#include "board/tools/arming.h"
#include "board/turn/scroll.h"

using namespace engine;

namespace {

constexpr float stepPause = 0.1F;
constexpr float cannonSeconds = 0.5F;
/// How long past its effects a turn may stay open.
constexpr float patienceSeconds = 5;

}  // namespace

// A node of its own for the closing steps, so that `shotEnded` can cancel them without stopping
// other actions of the layer.
TurnEnd::TurnEnd(Board& board) : board_(board), carrier_(board.layer.add<Node>()) {}

void TurnEnd::shotReleased() {
    phase_ = Phase::flying;
    secondsWaited_ = 0;
    board_.input.setDisable();
    board_.elves.awaitSending();
}

void TurnEnd::shotEnded() {
    phase_ = Phase::resolving;
    secondsWaited_ = 0;
    // Drops closing steps or a pending return of touch left over from before; otherwise they would
    // act in the middle of this resolution. Blasts wait on the layer and are not cancelled.
    carrier_->stopAllActions();
    board_.input.setDisable();
    board_.elves.awaitSending();
}

void TurnEnd::beginResolution() {
    board_.turn = {};
    board_.pendingEffectTime = 0;
    shotEnded();
}

void TurnEnd::checkThingState(float wait) {
    // The change of phase below makes further calls in the same resolution return here.
    if (phase_ != Phase::resolving) return;
    phase_ = Phase::closing;
    secondsWaited_ = 0;
    const bool cannons = board_.cannons.active();
    // With a wait of 0.2 the steps come at 0.2, 0.3 and 0.4 seconds, and the decision at 0.4 too.
    // Active cannons fire at 0.5 and move the decision to 1.0. Whether there are cannons is
    // settled now, not when their step comes.
    carrier_->run(sequence(delay(wait), call([this] { board_.counters.updateWinterBubble(); }),  //
                           delay(stepPause), call([this] { board_.drop.setCheckDown(); }),       //
                           delay(stepPause), call([this] { stepSpecialKinds(); }),               //
                           delay(cannons ? stepPause : 0),
                           call([this] { board_.cannons.fireJustCreateWrapperBubbleType(); }),
                           delay(cannons ? cannonSeconds : 0), call([this] { decide(); })));
}

void TurnEnd::awaitBlast(float seconds, Callback next) {
    ++blastsAwaited_;
    hold(Hold::effect);
    board_.layer.after(seconds, [this, next = std::move(next)] {
        // Runs before the count goes down: if it sets off another lantern, the count goes from 1
        // to 2 and back to 1, and the turn stays open for the second blast.
        if (next) next();
        if (--blastsAwaited_ == 0) checkThingState(0);
        // Comes after the closing has begun, so `release` finds the phase not over and does not
        // give touch back.
        release(Hold::effect);
    });
}

void TurnEnd::stepSpecialKinds() {
    SearchingShowGuideType();
    updateBubbleState(board_);
    checkAlmostSeafood();
    board_.leaves.YearLeafBubble();
}

void TurnEnd::decide() {
    // Must come before the next line, because the scroll adds its own time to the pending effects.
    FactoryBubblePos(board_);
    const float settleSeconds = board_.pendingEffectTime;
    GrandGameOver();
    board_.queue.changeBubbleChemistry();
    setRoleplayDoorSubType(board_);

    // Touch comes back as soon as the scroll and the effects are over. The shooter is put right a moment after the
    // decision, and never after the player may aim again.
    const float readySeconds = std::min(settleSeconds, stepPause);
    // With 0.6 seconds to settle, the shooter is put right at 0.1 and touch returns at 0.6. With
    // 0.05, both happen at 0.05, as the rest is zero.
    afterOrNow(readySeconds, [this, rest = settleSeconds - readySeconds] {
        putShooterRight();
        afterOrNow(rest, [this] {
            phase_ = Phase::over;
            resume();
        });
    });
}

void TurnEnd::putShooterRight() {
    Armament& armed = board_.armed;
    if (armed.toolUsed) {
        // On a decided level no bubble returns, but the tool is still cleared below.
        if (!board_.attempt.won && !board_.attempt.lost) board_.queue.popReadyBubbleIn(board_.turn.readyReturnSeconds);
        armed.toolUsed = false;
        armed.tools.clear();
        return;
    }
    // A tool that was armed and not fired, as when lightning struck, is put back whole: its launcher goes, its button
    // is no longer marked, and the ready bubble returns.
    if (!armed.tools.empty()) {
        switchToolAim(board_, *armed.tools.begin(), false);
        putShooterToolBack(board_);
    }
}

void TurnEnd::afterOrNow(float seconds, Callback callback) {
    seconds > 0 ? carrier_->after(seconds, std::move(callback)) : callback();
}

void TurnEnd::resume() {
    GrandGameOver();
    // Asked afresh, since the call above may just have won or lost the level; touch then stays
    // off.
    if (verdict() != Verdict::alreadyDecided) board_.input.setEnable();
}

void TurnEnd::hold(Hold reason) {
    // Holds are counted, so each needs its own `release`. The value indexes `holds_`, which has to
    // grow with the enum.
    ++holds_[static_cast<int>(reason)];
    if (reason != Hold::token) board_.input.setDisable();
}

void TurnEnd::release(Hold reason) {
    --holds_[static_cast<int>(reason)];
    // During a turn the closing steps will decide anyway.
    if (phase_ != Phase::over) return;
    if (reason != Hold::token) return resume();
    // A loss that shows only now, without an earlier decision having been put off, goes through
    // `loseLastShots`; a decision that was waiting is made in the usual way.
    if (!decisionPutOff_ && verdict() == Verdict::loss) return loseLastShots(board_);
    GrandGameOver();
}

Verdict TurnEnd::verdict() const {
    const Attempt& attempt = board_.attempt;
    return verdictOn({.decided = attempt.won || attempt.lost,
                      .pandasMissing = attempt.target - attempt.rescued,
                      .shotsLeft = attempt.shotsLeft,
                      .skullHit = attempt.skullHit,
                      .effectsUnderWay = holds(Hold::effect),
                      .tokensFlying = holds(Hold::token),
                      .addingShots = holds(Hold::addition)});
}

void TurnEnd::GrandGameOver() {
    // A shot that is flying or resolving may still change the outcome.
    if (phase_ == Phase::flying || phase_ == Phase::resolving) return;
    board_.flight.stop();
    Turn& turn = board_.turn;
    // Clears the lantern record, so bonuses that depend on it have to be paid before the decision.
    turn.tally.lanternsFired = 0;
    turn.lanternShot = turn.lanternFired = false;

    const Verdict now = verdict();
    decisionPutOff_ = now == Verdict::wait;
    if (now == Verdict::win) winLevel(board_);
    if (now == Verdict::loss) loseLevel(board_);
}

void TurnEnd::updateCheckGameMay(float seconds) {
    secondsWaited_ += seconds;
    // With one second of effects pending, the turn is left alone until six seconds have passed.
    // Awaited blasts hold it open longer.
    if (secondsWaited_ < board_.pendingEffectTime + patienceSeconds) return;
    if (phase_ == Phase::resolving && blastsAwaited_ == 0) checkThingState(0);
    if (phase_ == Phase::over && verdict() == Verdict::win) GrandGameOver();
}

void TurnEnd::SearchingShowGuideType() {
    if (!std::exchange(guideShown_, true)) board_.listener->ExpensiveLayerNotifyShowGuideTerrorist();
}

void TurnEnd::checkAlmostSeafood() {
    // The flag is touched just when exactly one is missing, so the message is not used up early.
    if (board_.attempt.target - board_.attempt.rescued == 1 && !std::exchange(oneLeftShown_, true))
        board_.hud->showDispidThere();
}
