#include "home/shell/spare_gift_corner.h"

#include "core/format.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "core/ui/layout.h"
#include "home/home_layer.h"
#include "home/rewards/home_rewards.h"
#include "shop/free_coins/free_coin_rules.h"

using namespace engine;

namespace {

constexpr std::string_view cornerEntry = "free_gift_corner";
constexpr ResourceId button{101}, clockLabel{238}, readyTimeline{1743};
constexpr TextId caption{23};
// Fitted any smaller, the caption could not be read.
constexpr Size captionBox{140, 26};
constexpr int countingFrame = 0, readyFrame = 80;
constexpr float columnX = 86.09f;
// Below the piggy bank it stands where the daily-login button does; when that shows too, it steps down again.
constexpr std::array<float, 3> columnY{960.6f, 821.92f, 683.24f};
constexpr int lastLevelWithoutGift = 8;

}  // namespace

FreeGiftCorner::FreeGiftCorner(GameMetreLevelModifier& home)
    : home_(home),
      corner_(nodeIn(home.topPanel(), cornerEntry)),
      button_(onTap(
          corner_, button, [&home] { home.onBtnShowFreeCoinsAndSuccessLayerRelax(); }, home.unlessLocked())) {
    button_->setVisible(canShowDislike() && UserData::getJumperLevelId() > lastLevelWithoutGift);
    place();
    readyLook_ = runTimeline(button_, readyTimeline);
    readyLook_.pose(countingFrame);
    // A gift that is ready already shows so at once.
    counting_ = freeGiftSecondsLeft() <= 0;
    tick();
}

void FreeGiftCorner::followPiggy(bool piggyShown) {
    piggyShown_ = piggyShown;
    place();
}

void FreeGiftCorner::place() {
    const bool dailyShown = home_.hasRewards() && home_.rewards().dailyButtonShown();
    corner_->setPosition({columnX, columnY.at(std::size_t{piggyShown_} + std::size_t{dailyShown})});
}

void FreeGiftCorner::tick() {
    if (!button_->visible()) return;
    place();
    const int left = freeGiftSecondsLeft();
    nodeIn<Label>(button_, clockLabel)->setText(minutesSeconds(std::max(left, 0)));
    Node* icon = nodeIn(button_, "icon");
    if (left > 0 && !counting_) {
        // A claimed gift counts again, and its next readiness shows again.
        counting_ = true;
        readyLook_.pose(countingFrame);
        icon->run(repeatForever(sequence(scaleTo(0.5f, 1.06f), scaleTo(0.5f, 1))));
    } else if (left <= 0 && counting_) {
        counting_ = false;
        icon->stopAllActions();
        icon->setScale(1);
        readyLook_.pose(readyFrame);
    }
}

void FreeGiftCorner::updateBird() {
    fitToBox(setTextTonight(button_, "free_coins_caption", caption), captionBox);
}
