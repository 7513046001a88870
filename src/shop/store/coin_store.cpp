/*
 * Shows the coin store and turns taps into requests to the Java side. A tap in the list arrives as
 * a tag, which is either the video, handled here, or a product whose message and event are looked
 * up. Purchases come back through the CoinStoreView overrides, which lay the rows out again, roll
 * the coin label or retire the first-purchase row. The list and the offer are child nodes made in
 * init, so init must run before the other methods, which use both without a check.
 */
#include "shop/store/coin_store.h"

#include <optional>

#include "core/game_state.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "core/purchase_processor.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/count_up.h"
#include "shop/shop_names.h"
#include "shop/store/extra_coins_offer.h"
#include "shop/store/store_list.h"

using namespace engine;

namespace {

constexpr IntKey bundleStep{"publ_wsdl"};

constexpr ResourceId storeLayout{849}, listView{93};
constexpr ResourceId videoLimitLayout{872}, videoLimitMessage{260}, videoLimitButton{253};
constexpr TextId titleText{19};
constexpr Sound openSound{"zemko_pa_pro_unique", SoundKind::ogg};
constexpr PopupStyle style{
    .opening = {0, 34}, .idle = Frames{35, 95}, .closing = {187, 204}, .closeSeconds = 0.25f, .centred = false};
constexpr int offerZ = 5, videoLimitZ = 10;
constexpr float rollInterval = 0.08f;

// Tags 0 to 9 are the rows of the list; the tags here lie beyond them and have no row.
constexpr int eleventhRowTag = 10, videoTag = 14, firstTimedPackTag = 17, lastTimedPackTag = 21;
constexpr int videoPlacement = 15, videosPerDay = 15;

struct Product {
    JavaMessage request;
    std::string event;
};

// Tag 10 gives buyCoinPack + 10 and the event "coins_store_buy11_taped"; tag 18 gives buyTimedPack
// + 1 and "coins_store_buy_gift_2_taped". A tag in no group, such as 11, gives nothing, and the
// caller then sends nothing. The arithmetic needs the coin packs and the timed packs to stay
// consecutive in JavaMessage.
std::optional<Product> productWithTag(int tag) {
    using enum JavaMessage;
    switch (tag) {
        case StoreRow::firstPurchase: return Product{buyFirstPurchase, "coins_store_buy_firstpurchase_taped"};
        case StoreRow::piggyBank: return Product{buyPiggyBank, "coins_store_buy_biggy_bank_taped"};
        case StoreRow::gift: return Product{buyGiftPack, "coins_store_buy_delect_five_bubbles_gift_taped"};
        default: break;
    }
    if ((tag >= 0 && tag <= StoreRow::bundle) || tag == eleventhRowTag) {
        return Product{buyCoinPack + tag, fillIn("coins_store_buy%d_taped", tag + 1)};
    }
    if (tag < firstTimedPackTag || tag > lastTimedPackTag) return std::nullopt;
    const int index = tag - firstTimedPackTag;
    return Product{buyTimedPack + index, fillIn("coins_store_buy_gift_%d_taped", index + 1)};
}

/// Every fourth closing, but for every fifth.
bool leadsToOfferwall(int earlierClosings) {
    // The argument counts from 0, so 3, 7, 11 and 15 pass, which are the 4th, 8th, 12th and 16th
    // closings. 19 is refused because 19 % 5 is 4, so the 20th closing does not lead there.
    return earlierClosings % 4 == 3 && earlierClosings % 5 != 4;
}

TextWidget* coinLabelOf(Node* store) {
    return nodeIn<TextWidget>(store, ShopNode::coinHeader, ShopNode::number);
}

}  // namespace

StoreCoinsLayer::StoreCoinsLayer() : Popup(storeLayout, style) {}

bool StoreCoinsLayer::init() {
    onTap(this, ShopNode::closeButton, [this] { GeneratingBtnOffTouch(); });
    // The header's button gets an empty handler: the store is already open, so a tap on it has
    // nothing to start.
    onTap(nodeIn(this, ShopNode::coinHeader), ShopNode::coinHeaderButton, {});
    bundleStep.set(0);
    // The list reports a row number, which serves directly as the product's tag.
    list_ = add<StoreList>(nodeIn<ScrollView>(this, listView), [this](int row) { onBtnFridgeTouch(row); });
    // This layout counts towards the number that lets the first-purchase row appear, as does each
    // later call.
    updateUnderstandPos();
    offer_ = addChild(make<ExtraCoinsOffer>(), offerZ);
    return true;
}

void StoreCoinsLayer::InitActEbco() {
    Popup::InitActEbco();
    offer_->resumePanel();
    closeGettingLivesBackup();
}

void StoreCoinsLayer::show() {
    playSoundSurvey(openSound);
    sendStatistics("coins_store_dialog_open");
    open(Sounding::silently);
    // Coins and piggy gold may have changed since the rows were built, so both are read again at
    // each opening. The label is set at once here; it rolls only in updateNondependentNum.
    setCoinLabel(coinLabelOf(this), Key::coins.get());
    list_->FlagRingBankItemState();
    updateBird();
}

void StoreCoinsLayer::updateBird() {
    setTextTonight(layout(), ShopNode::title, titleText);
    list_->writeCaptions();
}

void StoreCoinsLayer::updateUnderstandPos() {
    list_->layOut();
}

void StoreCoinsLayer::updateTime() {
    offer_->tick();
}

void StoreCoinsLayer::EarthExtraCoinsLayer() {
    offer_->openPanel();
}

void StoreCoinsLayer::onBtnFridgeTouch(int tag) {
    if (tag == videoTag) {
        askForVideo();
    } else if (const auto product = productWithTag(tag)) {
        sendMesseageWizardAndroid(product->request);
        sendStatistics(product->event);
    }
}

void StoreCoinsLayer::updateNondependentNum() {
    rollCoinLabel(coinLabelOf(this), Key::coins.get(), rollInterval);
}

void StoreCoinsLayer::updateCompatibleNodePos() {
    list_->retireFirstPurchase();
}

// `bundle` counts from 1 and the host's layer from 0, so bundle 1 is passed on as 0.
void StoreCoinsLayer::costDisturbPreventAndUpdateStoreState(int bundle) {
    updateUnderstandPos();
    StoreCoinsYear::costDisturbPreventAndUpdateStoreState(bundle);
    // The header counts the bundle's coins at once, while its panel is still open over the store.
    updateNondependentNum();
    // Only home and the level list a bundle bought in the store; elsewhere the header's count says it.
    if (gameType == GameType::home || gameType == GameType::level) hostOf(this).ShowCoinsBonusLayer(bundle - 1);
}

void StoreCoinsLayer::closeLitterCoinsLayer() {
    offer_->removePanel();
}

void StoreCoinsLayer::closeGettingLivesBackup() {
    // The panel may already have gone through its own button, hence the test.
    if (videoLimitPanel_) videoLimitPanel_->removeFromParent();
    videoLimitPanel_ = nullptr;
}

void StoreCoinsLayer::askForVideo() {
    // With 14 videos counted today one more is asked for; at 15 the panel appears and no request
    // is made. A request that fails leads to the host's layer instead.
    if (Key::storeVideosToday.get() >= videosPerDay) {
        showGettingScaredLimit();
    } else if (!requestVideo({videoPlacement, "15store_coins", "watch_video_coins_store_taped"}, this, {})) {
        hostOf(this).showLimitAdsLayer();
    }
}

void StoreCoinsLayer::showGettingScaredLimit() {
    // A second tap while the panel is up must not stack another one over it.
    if (videoLimitPanel_) return;
    Popup* panel = addChild(make<Popup>(videoLimitLayout), videoLimitZ);
    videoLimitPanel_ = panel;
    setTextTonight(panel, videoLimitMessage, ShopText::videosUsedUp);
    setTextTonight(onTap(panel, videoLimitButton, [panel] { panel->closeAndRemove(); }), "text", ShopText::ok);
    panel->open();
}

void StoreCoinsLayer::GeneratingBtnOffTouch() {
    // StoreProfilerClose runs from the callback of the closing, while the messages and the host's
    // call below go out at once. At home no message is sent, in a level popupClosed is followed by
    // popupOpened, and elsewhere popupClosed goes alone.
    close([this] { StoreProfilerClose(); });
    if (gameType != GameType::home) sendMesseageWizardAndroid(JavaMessage::popupClosed);
    if (gameType == GameType::level) sendMesseageWizardAndroid(JavaMessage::popupOpened);
    hostOf(this).coinStoreClosing();
}

void StoreCoinsLayer::StoreProfilerClose() {
    // The increment stands in the first condition, so a closing is counted even when the offerwall
    // is not available.
    if (leadsToOfferwall(closings_++) && isOfferwallTrain() && canShowDislike()) {
        sendMesseageWizardAndroid(JavaMessage::offerwall);
    }
}
