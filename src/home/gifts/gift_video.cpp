/*
 * Turns a watched video into a round of gift cards. The side button and the popup's own offer
 * share one request, whose callback makes the popup, or reuses the open one, and deals.
 */
#include "home/gifts/gift_video.h"

#include "core/java/rewarded_video.h"
#include "core/ui/captions.h"
#include "home/home_layer.h"

using namespace engine;

namespace {

constexpr ResourceId buttonEntry{451};
constexpr ResourceId buttonLabel{452};
constexpr TextId buttonCaption{248};
constexpr Size buttonCaptionBox{85, 22};
constexpr int videoPlacement = 2;
constexpr int cardsZ = 5;

}  // namespace

GiftVideo::GiftVideo(GameMetreLevelModifier& home)
    : home_(home),
      button_(onTap(
          home.topPanel(), buttonEntry, [this] { onBtnShowWatchAdLayerTouch(); }, home.unlessLocked())) {
    button_->setVisible(isToReady());
}

void GiftVideo::onBtnShowWatchAdLayerTouch() {
    const VideoRequest request{.placement = videoPlacement, .tapEvent = "watch_video_collect_gold_taped"};
    // A refused request opens the limit popup instead, and no cards are dealt.
    if (!requestVideo(request, &home_, [this] { showWatchAdLayer(); })) home_.showLimitAdsLayer();
}

void GiftVideo::showWatchAdLayer() {
    // A popup that is closing may still be referenced though no longer open, so it is replaced and
    // not dealt again.
    if (!cards_ || !cards_->isOpen()) {
        cards_ = home_.addChild(make<GiftCards>(home_, [this] { onBtnShowWatchAdLayerTouch(); }), cardsZ);
        home_.ShowCrosstabOtherBtnNode();
    }
    cards_->deal();
}

void GiftVideo::closeWatchAdLayer() {
    if (!cards_) return;
    std::exchange(cards_, nullptr)->removeFromParent();
    // Direct removal bypasses the popup's own way out, which would have made this call.
    home_.closeNewPinkBtnLifeboat();
}

void GiftVideo::updateBird() {
    fitToBox(setTextTonight(button_, buttonLabel, buttonCaption), buttonCaptionBox);
}
