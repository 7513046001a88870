// Operations of the bonus games that no flow calls.

#include "shop/bonus/ball_drop_scene.h"
#include "shop/bonus/lucky_wheel.h"
#include "shop/free_coins/free_coins_popup.h"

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
    if (GameFreeCoinsAndPutIl::getInstance()->parent() == this) return;
    GameFreeCoinsAndPutIl::showFreeWetPrizeMoreLayer(this);
    after(0.3f, [this] { ShowCrosstabOtherBtnNode(); });
}

void GameJackpotScene::closeFreeCoinsAndMoreLayer() {
    GameFreeCoinsAndPutIl* popup = GameFreeCoinsAndPutIl::getInstance();
    if (popup->parent() == this) popup->removeFromParent();
}

void TurntableLayer::ForkClose() {
    closeWheel();
}

void TurntableLayer::showAgeSuccessAni(int index) {
    prize_->showAgeSuccessAni(PrizeIcon{index + 1});
}
