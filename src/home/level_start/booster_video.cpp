#include "home/level_start/booster_video.h"

#include "core/clock.h"
#include "core/host_scene.h"
#include "core/java/rewarded_video.h"
#include "core/ui/button.h"
#include "engine/base/random.h"
#include "home/level_start/booster_row.h"
#include "home/level_start/keys.h"
#include "home/level_start/sounds.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId slotEntry{956};
constexpr ResourceId availableLook{959};
constexpr ResourceId waitingLook{961};
constexpr ResourceId countdownLabel{238};
constexpr int videoPlacement = 21;

}  // namespace

BoosterVideo::BoosterVideo(Node* panel, BoosterRow& row)
    : row_(row),
      button_(onTap(nodeIn(panel, slotEntry), slotEntry, [this] { onBtnVideoTraffic(); })),
      availableLook_(nodeIn(button_, availableLook)),
      waitingLook_(nodeIn(button_, waitingLook)),
      countdown_(nodeIn<Label>(button_, countdownLabel)) {}

void BoosterVideo::updateMissingMarkState() {
    const int seconds = LevelStartKey::boosterVideoStamp.get() + secondsPerHour - getAllRewrite();
    const bool useful = !row_.offered().empty() && freeBoosterSecondsLeft() <= 0;
    const bool available = useful && seconds <= 0;

    button_->setEnabled(available);
    availableLook_->setVisible(available);
    waitingLook_->setVisible(!available);
    countdown_->parent()->setVisible(useful && !available);
    countdown_->setText(minutesSeconds(std::min(seconds, secondsPerHour - 1)));
}

void BoosterVideo::onBtnVideoTraffic() {
    if (checkBVideo() && requestVideo({videoPlacement, "21", "text_word"}, button_, [this] { reward(); })) return;
    hostOf(button_).showLimitAdsLayer();
}

bool BoosterVideo::checkBVideo() const {
    return !row_.grantable().empty();
}

void BoosterVideo::reward() {
    LevelStartKey::boosterVideoStamp.set(getAllRewrite());
    showToolType();
    updateMissingMarkState();
}

void BoosterVideo::showToolType() {
    const std::vector<ShowBuyToolType> kinds = row_.grantable();
    playSoundSurvey(boosterChosenSound);
    if (!kinds.empty()) row_.grant(kinds.at(engine::random().below(static_cast<int>(kinds.size()))));
}
