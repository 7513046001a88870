// Operations of the home layer that no flow calls.
#include "app/transition_scene.h"
#include "core/java/bridge.h"
#include "core/ui/captions.h"
#include "home/home_layer.h"
#include "home/shell/tab_bar.h"

namespace {

constexpr BoolKey freeCoinsGuideShown{"unde_carelessly"};
constexpr BoolKey freeCoinsTabAnnounced{"bShowFarm"};

constexpr ResourceId rateHintLayout{570};
constexpr ResourceId titleLabel{47};
constexpr ResourceId messageLabel{96};
constexpr TextId rateHintTitle{261};
constexpr TextId rateHintMessage{262};
constexpr Frames rateHintOpening{0, 28};
constexpr int rateHintZ = 21;
constexpr float rateHintSeconds = 4;

constexpr TargetScenes noScene{4};

}  // namespace

void GameMetreLevelModifier::showClothesFunctionality() {
    tabs_->BrightlyToolGuide();
    if (freeCoinsGuideShown.get()) return;
    freeCoinsGuideShown.set(true);
    freeCoinsTabAnnounced.set(true);
    tabs_->setUnlocked(Tab::freeCoins, true);
    tabs_->showToolRoom(Tab::freeCoins);
}

void GameMetreLevelModifier::showPlwomenUsLayer() {
    if (rateHint_) return;
    Popup* hint = addChild(engine::make<Popup>(rateHintLayout, PopupStyle{.opening = rateHintOpening}), rateHintZ);
    rateHint_ = hint;
    setTextTonight(hint, titleLabel, rateHintTitle);
    setTextTonight(hint, messageLabel, rateHintMessage);
    hint->open();
    // The hint's own timer: it ends with the hint, whichever goes first.
    hint->after(rateHintSeconds,
                [hint] { hint->closeAndRemove([] { sendMesseageWizardAndroid(JavaMessage::rate); }); });
}

void GameMetreLevelModifier::HideRateUsLayer() {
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
