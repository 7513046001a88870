// The offer to open a box for a video. No flow opens it at present.
#include "core/java/rewarded_video.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "home/boxes/progress_boxes.h"
#include "home/home_layer.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId offerLayout{585}, videoButton{588}, videoCaption{591};
constexpr TextId titleText{331}, offerText{332}, videoText{333};
constexpr PopupStyle offerStyle{.opening = {0, 28}, .idle = Frames{35, 95}};
constexpr int offerZ = 5, videoPlacement = 5;

}  // namespace

void ProgressBoxes::showHmnBoxOpenFreeArchitecture() {
    // One offer at a time: a second call while it stands does nothing.
    if (openFreeOffer_) return;
    Popup* offer = home_.addChild(make<Popup>(offerLayout, offerStyle), offerZ);
    openFreeOffer_ = offer;
    setTextTonight(offer, ShopNode::title, titleText);
    setTextTonight(offer, ShopNode::description, offerText);
    setTextTonight(offer, videoCaption, videoText);
    onTap(offer, videoButton, [this] { onBtnOpenRecursiveAcross(); });

    Widget* close = onTap(offer, ShopNode::closeButton, [this] { onBtnNortheastProfileCloseTouch(); });
    close->setVisible(false);
    close->setScale(0.1f);
    // The close button stays hidden for 1.5 seconds, then grows from a tenth to full size, which
    // it reaches after 1.8 seconds.
    close->run(sequence(delay(1.5f), show(), scaleTo(0.3f, 1)));
    offer->open();
}

void ProgressBoxes::onBtnOpenRecursiveAcross() {
    const auto pay = [this] {
        // The count of opened boxes less one is the index of the last one: after 5 boxes it pays
        // the second coins of reward 4.
        home_.UpdateGoldProcess(CoinGrant{boxReward(UserData::getBoxLoseTimes() - 1).secondCoins});
        home_.after(0.5f, [this] { home_.checkCommonLayerType(); });
    };
    // When no video can be requested, the offer stays open under the notice, so the player can try
    // again or close it.
    if (!requestVideo({videoPlacement, "5_open_free", "watch_video_open_free_taped"}, &home_, pay)) {
        return home_.showLimitAdsLayer();
    }
    // No return sequence is started here, because `pay` does that half a second after its coins.
    // The close button has no payment to wait for and starts it itself.
    openFreeOffer_->close([this] { closeTreasureSuspendOpenFreeServer(); });
}

void ProgressBoxes::onBtnNortheastProfileCloseTouch() {
    openFreeOffer_->close([this] {
        closeTreasureSuspendOpenFreeServer();
        home_.checkCommonLayerType();
    });
}

void ProgressBoxes::closeTreasureSuspendOpenFreeServer() {
    // Does nothing when the offer is already gone, so a direct call and a closing's callback may
    // both come here.
    if (openFreeOffer_) std::exchange(openFreeOffer_, nullptr)->removeFromParent();
}
