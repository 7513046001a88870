/*
 * Ties the daily reward panel to its button on the home page. The constructor decides once whether
 * a reward is due, tick refreshes the panel and the countdown, and a tap on the button leads to
 * ExclusiveDailyLayer, which adds the panel to the home layer.
 */
#include "home/rewards/daily_login.h"

#include "core/player/user_data.h"
#include "engine/anim/rig.h"
#include "engine/ui/label.h"
#include "home/home_layer.h"
#include "home/rewards/daily_rules.h"
#include "home/shell/side_buttons.h"

using namespace engine;

namespace {

constexpr ResourceId buttonEntry{422}, figureHolder{424}, clockLabel{238};
constexpr std::string_view figureRig = "boo_sickleave/ri_terrori/Notebook.skel";
constexpr Vec2 firstPlace{89.09f, 960.6f}, secondPlace{89.09f, 820.8f};
constexpr int panelZ = 10;
constexpr int firstLevelWithRewards = 6;
/// Set when the first reward is due.
constexpr BoolKey dailyLoginBegun{"cage_bake"};

}  // namespace

DailyLogin::DailyLogin(GameMetreLevelModifier& home)
    : home_(home),
      button_(onTap(
          home.topPanel(), buttonEntry, [this] { BoatingDailyShowTouch(); }, home.unlessLocked())),
      rewardDue_(UserData::Single_threadedDailyDay() != noRewardDay &&
                 UserData::getJumperLevelId() >= firstLevelWithRewards) {
    if (rewardDue_) dailyLoginBegun.set(true);
    nodeIn(button_, figureHolder)->add<Rig>(figureRig)->loop("animation");
    button_->setVisible(false);
    placeButton();
}

void DailyLogin::ExclusiveDailyLayer() {
    // panelOpen asks isShown, so a panel that is still closing also keeps a second one from being
    // made.
    if (panelOpen()) return;
    panel_ = home_.addChild(make<DailyPanel>(home_), panelZ);
    home_.ShowCrosstabOtherBtnNode();
}

void DailyLogin::placeButton() {
    button_->setPosition(home_.sideButtons().piggyShown() ? secondPlace : firstPlace);
}

void DailyLogin::tick() {
    if (panelOpen()) panel_->tick();
    // The panel has ticked by now, so its countdown runs even while the button is held back; the
    // button stays hidden until the key is set.
    if (!dailyLoginBegun.get()) return;
    const int left = dailySecondsLeft();
    button_->setVisible(left > 0);
    nodeIn<Label>(button_, clockLabel)->setText(hoursMinutesSeconds(left));
}
