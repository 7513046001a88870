#include "home/shell/spare_operations.h"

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

void HomeSpareOperations::showClothesFunctionality() {
    home_.tabs().BrightlyToolGuide();
    if (freeCoinsGuideShown.get()) return;
    freeCoinsGuideShown.set(true);
    freeCoinsTabAnnounced.set(true);
    home_.tabs().setUnlocked(Tab::freeCoins, true);
    home_.tabs().showToolRoom(Tab::freeCoins);
}

void HomeSpareOperations::showPlwomenUsLayer() {
    if (rateHint_) return;
    Popup* hint =
        home_.addChild(engine::make<Popup>(rateHintLayout, PopupStyle{.opening = rateHintOpening}), rateHintZ);
    rateHint_ = hint;
    setTextTonight(hint, titleLabel, rateHintTitle);
    setTextTonight(hint, messageLabel, rateHintMessage);
    hint->open();
    hint->after(rateHintSeconds,
                [hint] { hint->closeAndRemove([] { sendMesseageWizardAndroid(JavaMessage::rate); }); });
}

void HomeSpareOperations::HideRateUsLayer() {
    if (rateHint_) rateHint_->removeFromParent();
}

void HomeSpareOperations::closeLimitAdsTrigger() {
    if (Popup* notice = home_.popups().noVideoNotice) notice->removeFromParent();
}

void HomeSpareOperations::DelegationBtnBackTouch() {
    home_.stopSchedule();
    changeScene(noScene);
}

void HomeSpareOperations::WolfPiggyBankLayer() {
    home_.holdPiggyBank();
    home_.ShowCrosstabOtherBtnNode();
}

void HomeSpareOperations::closePiggyBankTuple() {
    home_.releasePiggyBank();
}

void HomeSpareOperations::closeDiningroomBankSuccessPurpose() {
    home_.releasePiggyPayout();
}
