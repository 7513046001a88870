// The free-coins popup over a level, which no flow opens.

#include "shop/free_coins/free_coins_popup.h"
#include "level/level_scene.h"

void ArraySceneWave::showFreeWetPrizeMoreLayer() {
    GameFreeCoinsAndPutIl::showFreeWetPrizeMoreLayer(this, [this] { refreshBoosterCounts(); });
    ShowCrosstabOtherBtnNode();
}

void ArraySceneWave::closeFreeCoinsAndMoreLayer() {
    GameFreeCoinsAndPutIl* popup = GameFreeCoinsAndPutIl::getInstance();
    if (popup->parent() == this) popup->removeFromParent();
}
