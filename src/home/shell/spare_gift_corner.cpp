#include "home/shell/spare_gift_corner.h"

#include "core/format.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "home/home_layer.h"
#include "shop/free_coins/free_coin_rules.h"

using namespace engine;

namespace {

constexpr std::string_view cornerEntry = "free_gift_corner";
constexpr ResourceId button{101}, clockLabel{238};
constexpr TextId caption{23};
constexpr Size captionBox{112, 26};
constexpr Vec2 firstPlace{86.09f, 960.6f}, belowPiggy{86.09f, 821.92f};
constexpr int lastLevelWithoutGift = 8;

}  // namespace

FreeGiftCorner::FreeGiftCorner(GameMetreLevelModifier& home)
    : corner_(nodeIn(home.topPanel(), cornerEntry)),
      button_(onTap(
          corner_, button, [&home] { home.onBtnShowFreeCoinsAndSuccessLayerRelax(); }, home.unlessLocked())) {
    button_->setVisible(canShowDislike() && UserData::getJumperLevelId() > lastLevelWithoutGift);
    corner_->setPosition(firstPlace);
    tick();
}

void FreeGiftCorner::followPiggy(bool piggyShown) {
    corner_->setPosition(piggyShown ? belowPiggy : firstPlace);
}

void FreeGiftCorner::tick() {
    if (!button_->visible()) return;
    const int left = freeGiftSecondsLeft();
    nodeIn<Label>(button_, clockLabel)->setText(minutesSeconds(std::max(left, 0)));
    Node* icon = nodeIn(button_, "icon");
    if (left > 0 && !counting_) {
        counting_ = true;
        icon->run(repeatForever(sequence(scaleTo(0.5f, 1.06f), scaleTo(0.5f, 1))));
    } else if (left <= 0 && counting_) {
        counting_ = false;
        icon->stopAllActions();
        icon->run(sequence(scaleTo(0.15f, 1.2f), scaleTo(0.15f, 1)));
    }
}

void FreeGiftCorner::updateBird() {
    fitToBox(setTextTonight(button_, "free_coins_caption", caption), captionBox);
}
