/*
 * Keeps the level's clock, seed and rescue counts in play_ and writes each change to its label in
 * the bar. reset starts a play with the clock stopped; the clock then counts on tickSecond once
 * setClockRunning has turned it on.
 */
#include "level/hud/top_bar.h"

#include <algorithm>

#include "core/key_value.h"
#include "core/screen.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

constexpr ResourceId normalBar{1083}, tallBar{1084};
constexpr ResourceId targetLabel{1088}, rescuedLabel{1089}, targetIcon{1091}, seedLabel{1097};
constexpr BoolKey seedDoubleKey{"algo_dustbin"};

// The turns add up to nothing: -15, then +15, then -15, then 0, while the scale goes to 1.2 and
// back to 1. The icon therefore ends upright however often this runs.
Action wiggle() {
    return sequence(spawn(scaleTo(0.3f, 1.2f), sequence(rotateBy(0.1f, -15), rotateBy(0.2f, 30))),
                    spawn(scaleTo(0.3f, 1), sequence(rotateBy(0.2f, -30), rotateBy(0.1f, 15))));
}

}  // namespace

// bar_ is declared before the widgets in the class, so it is set when they are looked up inside
// it. Keep that order.
TopBar::TopBar(Hud& hud)
    : hud_(hud),
      bar_(nodeIn(hud.root, isTallScreen() ? tallBar : normalBar)),
      coins_(nodeIn<TextWidget>(bar_, "coins", LevelEntry::coinLabel)),
      clock_(nodeIn<TextWidget>(bar_, "time", LevelEntry::clock)),
      seeds_(nodeIn<TextWidget>(bar_, seedLabel)),
      rescued_(nodeIn<TextWidget>(bar_, rescuedLabel)),
      targetIcon_(nodeIn(bar_, targetIcon)),
      seedsAlwaysDouble_(seedDoubleKey.get()) {
    // The automatic click is off because the handler plays its own, after it has checked for a
    // pending colour tip.
    onTap(bar_, LevelEntry::coinButton, [this] { IncrementBtnQuiteShopLayerTouch(); }, {.click = false});
}

void TopBar::reset() {
    // Also stops the clock and returns the seed rate to single.
    play_ = {};
    clock_->setText(minutesSeconds(0));
    setNumber(seeds_, 0);
    setNumber(rescued_, 0);
    setNumber(nodeIn<TextWidget>(bar_, targetLabel), hud_.play.header.pandas);
}

void TopBar::showCoins() {
    showCoinsIn(coins_);
}

void TopBar::IncrementBtnQuiteShopLayerTouch() {
    if (hud_.gates.colourTipPending) return;
    playSoundSurvey(Sounds::click);
    hud_.scene.showStoreCoinsWorry();
}

void TopBar::tickSecond() {
    // While stopped, neither the label nor the count moves, so paused time is not counted.
    if (play_.levelClockRunning) clock_->setText(minutesSeconds(play_.clockSeconds++));
}

void TopBar::addSeeds(int seeds) {
    // Permanent doubling is a floor, not a second factor: with the doubled rate also in force,
    // seeds are still just doubled. The enumerators' values serve as the multipliers.
    const SeedRate least = seedsAlwaysDouble_ ? SeedRate::doubled : SeedRate::single;
    play_.seedCount += seeds * static_cast<int>(std::max(play_.seedRate, least));
    setNumber(seeds_, play_.seedCount);
}

void TopBar::showRescued(int pandas) {
    play_.rescuedCount = pandas;
    setNumber(rescued_, pandas);
    // A rescue during a wiggle does not start a second one on top, which would mix their turns.
    if (targetIcon_->actionCount() == 0) targetIcon_->run(wiggle());
}
