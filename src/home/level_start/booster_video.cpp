/*
 * Offers a video that makes one random booster of the row free, at most once an hour. The stored
 * time of the last reward drives it: `updateMissingMarkState` works out from it whether the button
 * is ready, waiting or of no use, and is meant to be called again and again as time passes. A
 * watched video reaches `reward`, which stamps the time, draws a booster and refreshes the look.
 */
#include "home/level_start/booster_video.h"

#include "core/clock.h"
#include "core/host_scene.h"
#include "core/java/rewarded_video.h"
#include "core/ui/button.h"
#include "core/ui/layout.h"
#include "engine/base/random.h"
#include "home/level_start/booster_row.h"
#include "home/level_start/keys.h"
#include "home/level_start/sounds.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId slotEntry{956};
constexpr ResourceId giftBox{962}, giftBoxTimeline{914};
constexpr ResourceId availableLook{959};
constexpr ResourceId waitingLook{961};
constexpr ResourceId videoMark{964};
constexpr ResourceId countdownLabel{238};
constexpr Frames readyLoop{0, 60};
constexpr int videoPlacement = 21;

}  // namespace

// The later members are looked up inside `button_`, so it must stay declared before them in the
// class.
BoosterVideo::BoosterVideo(Node* panel, BoosterRow& row)
    : row_(row),
      button_(onTap(nodeIn(panel, slotEntry), slotEntry, [this] { onBtnVideoTraffic(); })),
      giftButton_(onTap(nodeIn(button_, giftBox), giftBox, [this] { onBtnVideoTraffic(); })),
      mark_(nodeIn<Widget>(button_, videoMark)),
      availableLook_(nodeIn(button_, availableLook)),
      waitingLook_(nodeIn(button_, waitingLook)),
      countdown_(nodeIn<Label>(button_, countdownLabel)) {}

// Clearing the flag lets the next `updateMissingMarkState` start the loop on the new timeline if
// the video is available.
void BoosterVideo::InitActEbco() {
    readyLook_ = runTimeline(nodeIn(button_, giftBox), giftBoxTimeline);
    readyLook_.pose(0);
    looping_ = false;
}

void BoosterVideo::updateMissingMarkState() {
    // The wait that is left: with the last reward at 10000 and the clock at 11200, 10000 + 3600 -
    // 11200 gives 2400 seconds, or 40 minutes. Zero or less means ready.
    const int seconds = LevelStartKey::boosterVideoStamp.get() + secondsPerHour - getAllRewrite();
    const bool useful = !row_.offered().empty() && freeBoosterSecondsLeft() <= 0;
    const bool available = useful && seconds <= 0;

    setButtonsEnabled(available);
    availableLook_->setVisible(available);
    waitingLook_->setVisible(!available);
    // With nothing to grant, the video mark stays, greyed.
    mark_->setVisible(available || !useful);
    mark_->setEnabled(available);
    countdown_->parent()->setVisible(useful && !available);
    // Just after a reward the full 3600 seconds remain; the cap shows them as 59 minutes and 59
    // seconds.
    countdown_->setText(minutesSeconds(std::min(seconds, secondsPerHour - 1)));
    // With frequent updates the loop would otherwise start over each time and never get past its
    // first frames.
    if (available == looping_) return;
    looping_ = available;
    if (available) {
        readyLook_.loop(readyLoop.first, readyLoop.last);
    } else {
        readyLook_.pose(0);
    }
}

void BoosterVideo::setButtonsEnabled(bool enabled) {
    for (Widget* button : {button_, giftButton_}) button->setEnabled(enabled);
}

void BoosterVideo::onBtnVideoTraffic() {
    // No video is requested when there is nothing left to grant; that case and a refused request
    // both end in the limit layer.
    if (checkBVideo() && requestVideo({videoPlacement, "21", "text_word"}, button_, [this] { reward(); })) {
        setButtonsEnabled(false);
        return;
    }
    hostOf(button_).showLimitAdsLayer();
}

bool BoosterVideo::checkBVideo() const {
    return !row_.grantable().empty();
}

void BoosterVideo::reward() {
    // Stamped before the refresh, so that the button goes straight to waiting.
    LevelStartKey::boosterVideoStamp.set(getAllRewrite());
    showToolType();
    updateMissingMarkState();
}

void BoosterVideo::showToolType() {
    const std::vector<ShowBuyToolType> kinds = row_.grantable();
    playSoundSurvey(boosterChosenSound);
    if (!kinds.empty()) row_.grant(kinds.at(engine::random().below(static_cast<int>(kinds.size()))));
}
