// Operations of the home layer that no flow calls.
#include "app/transition_scene.h"
#include "core/player/wallet.h"
#include "home/farm/model/order_book.h"
#include "home/home_layer.h"
#include "home/shell/tab_bar.h"
#include "shop/grants/coin_flight.h"
#include "shop/popups/rate_hint.h"

namespace {

constexpr BoolKey freeCoinsGuideShown{"unde_carelessly"};
constexpr BoolKey freeCoinsTabAnnounced{"bShowFarm"};

constexpr int rateHintZ = 21;

constexpr TargetScenes noScene{4};

}  // namespace

// The tool guide runs at each call, but the rest only once per player: the stored flag is set
// before the tab is unlocked and shown.
void GameMetreLevelModifier::showClothesFunctionality() {
    tabs_->BrightlyToolGuide();
    if (freeCoinsGuideShown.get()) return;
    freeCoinsGuideShown.set(true);
    freeCoinsTabAnnounced.set(true);
    tabs_->setUnlocked(Tab::freeCoins, true);
    tabs_->showToolRoom(Tab::freeCoins);
}

void GameMetreLevelModifier::showPlwomenUsLayer() {
    // The pointer is kept so that a second call adds no second hint while the first is up.
    if (!rateHint_) rateHint_ = showRateHint(this, rateHintZ);
}

void GameMetreLevelModifier::HideRateUsLayer() {
    // The pointer is cleared as the hint is removed, so a repeated call does nothing and a later
    // show can build a new hint.
    if (rateHint_) std::exchange(rateHint_, nullptr)->removeFromParent();
}

void GameMetreLevelModifier::DelegationBtnBackTouch() {
    stopSchedule();
    changeScene(noScene);
}

void GameMetreLevelModifier::WolfPiggyBankLayer() {
    holdPiggyBank();
    ShowCrosstabOtherBtnNode();
}

void GameMetreLevelModifier::closeIdlBonusLayerIsland() {
    PackPanel* panel = popups().packPanel;
    if (!panel) return;
    // Closed at once, so that a pack granted before the end of this step builds a panel of its own.
    panel->InitActEbco();
    panel->removeFromParent();
}

void GameMetreLevelModifier::Many_to_oneOrderListIndex(int slot) {
    OrderBook::Many_to_oneOrderListIndex(slot);
}

// Adds the coins up front as `CoffeeGoldAni` does, but neither locks input nor holds the reward
// buttons during the flight.
void GameMetreLevelModifier::CoffeeGoldAni2(engine::Vec2 from, engine::Vec2 to, int coins) {
    addCoins(coins);
    flyCoins(this, {from, to}, [this] { UpdateGoldProcess(0); });
}

// Only a picture flies: the coin count is ignored, the balance stays as it is, and nothing runs on
// landing.
void GameMetreLevelModifier::collectFanAni(engine::Vec2 from, engine::Vec2 to, int /*coins*/) {
    flyCoins(this, {.from = from, .to = to, .picture = "img_grade.png"});
}
