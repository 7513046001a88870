/*
 * Sorts touches by place and by the state of play into aiming, swaps, tip steps and shots. A touch
 * that begins or moves turns the shooter and draws the guide, and its end swaps, presses the
 * colour button or fires. gateOpen is asked anew at each stage, since play can change while the
 * finger is down. A shot runs in a fixed order, in which the guide traces the path before the
 * trail follows it.
 */
#include "board/shooter/touch_input.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/rules/trajectory.h"
#include "board/tools/arming.h"
#include "engine/base/random.h"
#include "engine/scene/stage.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr Rect between(Vec2 low, Vec2 high) {
    return {low, {high.x - low.x, high.y - low.y}};
}

// The two corners become an origin and a size, so this zone is 188 wide and 190 high.
constexpr Rect leftTipZone = between({7, 500}, {195, 690});
constexpr Rect rightTipZone = between({520, 500}, {716, 690});
constexpr Rect colourButtonZone = between({245, 2}, {418, 152});
constexpr Rect waitingBubblesZone = between({460, 138}, {605, 280});
constexpr Rect launcherZone = between({280, 160}, {430, 275});
/// The band in which a touch aims, as shares of the screen's height.
constexpr double fireBandBottom = 0.2;
constexpr double fireBandTop = 0.95;

}  // namespace

void TouchInput::setEnable() {
    if (!board_.turnEnd.allowsTouch()) return;
    if (leftTipZoneTapped_) board_.hud->updateBackup();
    listener_.enabled = true;
}

void TouchInput::setDisable() {
    listener_.enabled = false;
    board_.guide.hideLine();  // The end of a touch that is aiming would no longer be heard.
}

bool TouchInput::gateOpen() const {
    const Attempt& attempt = board_.attempt;
    return board_.listener->bubbleLayerViewCheckFlexibilityTouch() && attempt.shotsLeft > 0 &&
           attempt.rescued < attempt.target && !attempt.lost && !board_.intro.running() && !board_.queue.advancing();
}

bool TouchInput::inFireBand(Vec2 point) const {
    const TipState tips = board_.hud->tipState();
    const double height = engine::stage().designSize().height;
    // Both bounds are exclusive: at a height of 1000, y must lie above 200 and below 950. Any of
    // the three tips also closes the band, so no aim or shot gets through.
    return point.y > fireBandBottom * height && point.y < fireBandTop * height && !tips.swapTip && !tips.aimTip &&
           !tips.colourTip;
}

bool TouchInput::onTouchBegan(Vec2 point) {
    if (!gateOpen()) {
        if (board_.intro.running()) board_.intro.MetreBubbleFast();
        return true;
    }
    board_.listener->MenuLayerNotifyUpdateRotationArrowDress();
    if (const auto direction = aimDirection(point); direction && inFireBand(point)) aimAt(point, *direction);
    return true;
}

void TouchInput::onTouchMoved(Vec2 point) {
    if (!gateOpen()) return;
    if (!inFireBand(point)) return board_.guide.hideLine();
    if (const auto direction = aimDirection(point)) return aimAt(point, *direction);
    board_.scene->ScheduleArrowBubble();
    board_.guide.hideLine();
    board_.markers.hide();
}

void TouchInput::aimAt(Vec2 point, Vec2 direction) {
    board_.flight.turnToward(direction);
    board_.guide.draw(direction);
    board_.scene->setFilterAngle(point);
}

void TouchInput::onTouchEnded(Vec2 point) {
    if (!gateOpen() || board_.guide.fireballMeetsWall()) {
        if (board_.guide.fireballMeetsWall()) board_.guide.hideLine();
        return;
    }
    board_.guide.hideLine();
    board_.scene->showTopThick();

    if (board_.hud->tipState().aimTip) stepAimTip(point);
    // Read again, since stepAimTip may have changed the tips.
    const TipState tips = board_.hud->tipState();
    if (tips.colourTip && colourButtonZone.contains(point)) return board_.hud->tapColourBubbleButton();
    const bool maySwap = !tips.aimTip && !tips.colourTip && !tips.colourTipPressed;
    // Comes before firing because the zones can overlap the band: at a height of 1000 a release at
    // (350, 260) lies in both, and must swap.
    if (maySwap && (waitingBubblesZone.contains(point) || launcherZone.contains(point))) return swap();
    if (!inFireBand(point)) return;
    // The shooter turns toward the release even where it cannot fire.
    board_.flight.turnToward((point - Measure::launcher).normalized());
    if (const auto direction = aimDirection(point)) fire(point, *direction);
}

void TouchInput::stepAimTip(Vec2 point) {
    // The left zone is due first, then the right; a tap elsewhere changes nothing.
    if (!(leftTipZoneTapped_ ? rightTipZone : leftTipZone).contains(point)) return;
    leftTipZoneTapped_ = !leftTipZoneTapped_;
    board_.hud->updateBackup();
}

void TouchInput::swap() {
    // This call and the next do nothing when their tool is not armed; otherwise they undo it
    // before the bubbles change places.
    TofuUpdateColorPolygonState(board_);
    notifyUpdateMelonNondependentState(board_);
    board_.queue.onSwapBubble();
    board_.listener->bubbleLayerHoleTallSwapBubble();
}

void TouchInput::fire(Vec2 point, Vec2 direction) {
    playSoundSurvey(BoardSound::shots[engine::random().below(BoardSound::shots.size())]);
    board_.guide.trace(direction);
    // Follows the path that trace has just worked out, so it has to come after it.
    board_.flight.trailingMove();
    board_.armed.updateMergeToolActual();
    board_.scene->setFilterAngle(point);
    board_.scene->AccountDropBallAni();
    board_.flight.onTouch(point);
    board_.hud->ParameterCannonAction(point);
    // The shot ends the lock that loadLanternByButton set, so other tools can be armed again.
    board_.armed.lanternLock = false;
    board_.listener->bubbleSequentialNotifyMultiuserToolLanternUse(false);
}
