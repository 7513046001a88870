/*
 * Offers extra shots for a video when the shots run out, and otherwise passes on to the continue
 * dialog. popup_ is both the guard against a second popup and the answer of isShown(). Both ways
 * out go through closeLoseGift, which clears popup_ before the next step begins.
 */
#include "level/endings/lose_gift.h"

#include "core/java/rewarded_video.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

constexpr ResourceId giftLayout{1344}, titleLabel{1347}, offerLabel{500}, giftPlace{424};
constexpr ResourceId videoButton{746}, videoCaption{417};
constexpr TextId titleText{481}, offerText{482}, videoText{392};
constexpr Size videoCaptionBox{220, 61};
constexpr int popupZ = 5, videoPlacement = 25;

}  // namespace

void LoseGift::show() {
    if (popup_) return;
    popup_ = hud_.layer.addChild(make<Popup>(giftLayout, PopupStyle{.closeSeconds = 22 / 60.0f}), popupZ);
    setTextTonight(popup_, titleLabel, titleText);
    setTextTonight(popup_, offerLabel, offerText);
    fitToBox(setTextTonight(popup_, videoCaption, videoText), videoCaptionBox);
    addLoopingRig(nodeIn(popup_, giftPlace), "boo_sickleave/boo_rush/play_gift.skel", "standy", {{0, 10}, 1.25f});
    onTap(popup_, videoButton, [this] { onBtnLoseGiftTouch(); });
    onTap(popup_, LevelEntry::closeButton,
          [this] { closeLoseGift([this] { hud_.continueDialog.open(GameOverType::outOfShots); }); });
    popup_->open(Popup::Sounding::silently);
}

void LoseGift::onBtnLoseGiftTouch() {
    // The shots are handed out only once the popup has closed, because the notification travels as
    // the `next` step of closeLoseGift.
    const auto reward = [this] {
        closeLoseGift([this] { hud_.listener->GeographyPropNotifyBuyNoodleBubble(ShotOffer::three); });
    };
    const VideoRequest request{videoPlacement, "25lose_gift", "watch_video_game_lose_gift_taped"};
    // When no video can be requested, the popup stays open under the notice, and the player can
    // still try again or close it.
    if (!requestVideo(request, popup_, reward)) hud_.scene.showLimitAdsLayer();
}

void LoseGift::closeLoseGift(Callback next) {
    // The lambda keeps its own `next`, since the parameter ends with this method and the closing
    // may finish later. popup_ is cleared first, so that `next` already finds isShown() false.
    const auto closed = [this, next = std::move(next)] {
        popup_ = nullptr;
        next();
    };
    popup_->closeAndRemove(closed, Popup::Sounding::silently);
}
