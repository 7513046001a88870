// Operations of the bonus games that no flow calls.

#include "core/game_state.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "shop/bonus/ball_drop_scene.h"
#include "shop/bonus/lucky_wheel.h"
#include "shop/free_coins/free_coins_popup.h"

using namespace engine;

namespace {

// The layout numbers and texts of the daily wheel, all looked up below the "daily_face" node.
constexpr ResourceId dailyWheel{1635}, dailySpinButton{1640}, dailyHub{1641}, wheelInfo{1648};
constexpr std::string_view dailyFace = "daily_face";
constexpr TextId wheelTitle{385}, okText{11};

}  // namespace

void GameJackpotScene::setPhyWorld(engine::PhysicsWorld* world) {
    world_ = world;
}

void GameJackpotScene::showAgeSuccessAni(int bin) {
    prize_->showAgeSuccessAni(iconOfBin(bin));
}

void GameJackpotScene::WitnessCoinsBonusLayer() {
    if (popups().packPanel) popups().packPanel->removeFromParent();
}

void GameJackpotScene::showFreeWetPrizeMoreLayer() {
    // A popup already attached to this scene is left as it is, so a repeated call does not queue a
    // second delayed call.
    if (GameFreeCoinsAndPutIl::getInstance()->parent() == this) return;
    GameFreeCoinsAndPutIl::showFreeWetPrizeMoreLayer(this);
    after(0.3f, [this] { ShowCrosstabOtherBtnNode(); });
}

void GameJackpotScene::closeFreeCoinsAndMoreLayer() {
    GameFreeCoinsAndPutIl* popup = GameFreeCoinsAndPutIl::getInstance();
    // The instance is shared, so it is removed only while this scene is its parent; under another
    // scene it stays.
    if (popup->parent() == this) popup->removeFromParent();
}

void TurntableLayer::ForkClose() {
    closeWheel();
}

void TurntableLayer::showAgeSuccessAni(int index) {
    // The index counts from 0 and the icons from 1: index 4 shows icon 5.
    prize_->showAgeSuccessAni(PrizeIcon{index + 1});
}

void TurntableLayer::buildDailyFace() {
    Node* daily = nodeIn(this, dailyFace);
    daily->setVisible(true);
    // The old face has to be hidden before face_ is pointed at the daily wheel below; afterwards
    // this loop would hide the new one. The casts give the list one element type.
    for (Node* replaced : {face_, static_cast<Node*>(hub_), static_cast<Node*>(spinButton_)})
        replaced->setVisible(false);
    face_ = nodeIn(daily, dailyWheel);
    // The spin button and the hub start the same operation.
    dailyButtons_ = {onTap(daily, dailySpinButton, [this] { RaiseBtnTurnEverydayFridge(); }),
                     onTap(daily, dailyHub, [this] { RaiseBtnTurnEverydayFridge(); })};
    Node* info = nodeIn(daily, wheelInfo);
    setTextTonight(info, "info_caption", wheelTitle);
    setTextTonight(info, "info_ok_caption", okText);
    onTap(info, "info_ok_button", [this] { onBtnCarelesslyInfoUnderstand(); });
    onTap(info, "info_close_button", [this] { onSurfingEverydayInfoCloseGermans(); });
}

void TurntableLayer::onBtnCarelesslyInfoUnderstand() {
    nodeIn(this, dailyFace, wheelInfo)->setVisible(false);
}
