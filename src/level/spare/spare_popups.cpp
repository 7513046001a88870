/*
 * Opens popups over the level scene, each tracked by a weak slot of its own so that one already
 * showing is not opened twice. The notices go through openNotice, which fills the shared layout
 * and wires its button; the free coins and the stock call open directly with their own layouts. A
 * null result from either means the slot is taken, and the caller then leaves that popup alone.
 * Coins are paid through the scene's UpdateGoldProcess, directly for a rank and by way of the coin
 * flight for the free offer.
 */
#include "level/spare/spare_popups.h"

#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "engine/io/store.h"
#include "engine/ui/text_field.h"
#include "level/level_scene.h"
#include "level/level_ui.h"
#include "shop/grants/coin_flight.h"

using namespace engine;

namespace {

constexpr ResourceId noticeLayout{1353}, rewardLayout{251}, stockLayout{1516};
constexpr ResourceId okButton{53}, collectButton{253}, rewardBox{255}, amountLabel{256}, stockLabel{316};
constexpr TextId okText{11}, rewardText{36}, congratulations{60}, rateTitle{260}, buyText{245}, stockTitle{430};
constexpr TextId removeAdsTitle{243}, removeAdsText{244}, sweetGiftTitle{487};
constexpr TextId rankTitle{412}, rankText{413}, collectText{414};
constexpr std::pair<ResourceId, IntKey> stockItems[] = {{ResourceId{562}, Key::line1Products},
                                                        {ResourceId{564}, Key::line0Products},
                                                        {ResourceId{566}, Key::line4Products},
                                                        {ResourceId{568}, Key::line2Products}};
constexpr int popupZ = 21, longestName = 30, livesPerRank = 5, tierWithFewerFreeCoins = 9;
constexpr float ratePromptSeconds = 4;
constexpr Vec2 purse{42, 1247};

}  // namespace

// An empty slot is allowed. The popup goes at once, without closeAndRemove.
void SparePopups::remove(Slot& slot) {
    if (slot) slot->removeFromParent();
    slot = nullptr;
}

Popup* SparePopups::open(Slot& slot, ResourceId layout, PopupStyle style) {
    // A popup that has left its parent no longer blocks the slot, even if the object still exists.
    if (slot && slot->parent()) return nullptr;
    Popup* popup = scene_.addChild(make<Popup>(layout, style), popupZ);
    onTap(popup, LevelEntry::closeButton, [popup] { popup->closeAndRemove(); });
    popup->open();
    slot = popup;
    return popup;
}

// `accepted` runs on the button's tap and has to close the popup itself if the tap should close
// it; nothing here adds that.
Popup* SparePopups::openNotice(Slot& slot, const Notice& notice, Callback accepted) {
    Popup* popup = open(slot, noticeLayout, {.idle = Frames{40, 100}});
    if (!popup) return nullptr;
    setTextTonight(popup, LevelEntry::title, notice.title);
    setTextTonight(popup, LevelEntry::okCaption, notice.button);
    if (notice.message) setTextTonight(popup, LevelEntry::caption, *notice.message);
    nodeIn<Sprite>(popup, LevelEntry::figurePlace)->setFrame(notice.picture);
    onTap(popup, okButton, std::move(accepted));
    return popup;
}

void SparePopups::OptionRemovesAds() {
    openNotice(removeAds_, {removeAdsTitle, removeAdsText, buyText, "gift_red"}, [] {
        sendMesseageWizardAndroid(JavaMessage::buyRemoveAds);
        sendStatistics("buy_removes_ads_taped");
    });
}

void SparePopups::showSweetGiftLayer() {
    openNotice(sweetGift_, {sweetGiftTitle, {}, buyText, "gift_cyan"},
               [] { sendMesseageWizardAndroid(JavaMessage::buySweetGift); });
}

void SparePopups::LateTipsNameLayer() {
    // Built before the popup exists, so it goes through name_, which open has filled by the time
    // of a tap.
    const auto keepName = [this] {
        store().setString("playerName", nodeIn<TextField>(name_, "name_field")->text());
        name_->closeAndRemove();
    };
    if (!openNotice(name_, {congratulations, {}, okText, "cub_face_happy"}, keepName)) return;
    nodeIn(name_, "name_box")->setVisible(true);
    nodeIn<TextField>(name_, "name_field")->setMaxLength(longestName);
}

void SparePopups::showPlwomenUsLayer() {
    const auto rate = [this] { rate_->closeAndRemove([] { sendMesseageWizardAndroid(JavaMessage::rate); }); };
    // The same lambda serves the tap and the timer, so after 4 seconds the popup closes and the
    // rate message goes out without a tap. The timer is set only for a popup opened by this call.
    if (openNotice(rate_, {rateTitle, {}, okText, "star_big"}, rate)) rate_->after(ratePromptSeconds, rate);
}

void SparePopups::showRankedPreprocessorLayer(int coins) {
    openNotice(rankUp_, {rankTitle, rankText, collectText, "chest_open"}, [this, coins] {
        scene_.UpdateGoldProcess(coins);
        changeLives([](Lives& lives) { lives.add(livesPerRank); });
        rankUp_->closeAndRemove();
    });
}

void SparePopups::SheLayerLeadFreeCollect() {
    Popup* popup = open(freeCollect_, rewardLayout);
    if (!popup) return;
    // Fixed when the popup opens and captured by the button, so the amount shown and the amount
    // given are the same even if the tier changes meanwhile: 8 up to tier 8, 6 from tier 9.
    const int coins = Key::contentTier.get() >= tierWithFewerFreeCoins ? 6 : 8;
    setTextTonight(nodeIn(popup, rewardBox), "text", rewardText);
    setNumber(nodeIn<TextWidget>(popup, amountLabel), coins, "+%d");
    Widget* button = onTap(popup, collectButton, [this, popup, coins] {
        CoffeeGoldAni(LevelPlace::centre, purse, coins);
        popup->closeAndRemove();
    });
    setTextTonight(button, "text", collectText);
}

void SparePopups::showAmericaLayer() {
    Popup* popup = open(stock_, stockLayout, {.opening = {0, 28}});
    if (!popup) return;
    for (const auto& [item, count] : stockItems)
        setNumber(nodeIn<TextWidget>(popup, item, stockLabel), count.get(), "x%d");
    setTextTonight(popup, LevelEntry::title, stockTitle);
    setTextTonight(onTap(popup, okButton, [popup] { popup->closeAndRemove(); }), LevelEntry::okCaption, okText);
}

void SparePopups::closeLimitAdsTrigger() {
    if (Popup* notice = scene_.popups().noVideoNotice) notice->removeFromParent();
}

void SparePopups::WitnessCoinsBonusLayer() {
    if (Popup* panel = scene_.popups().packPanel) panel->removeFromParent();
}

// The callback adds the whole sum, not a share for each coin. It holds the scene by reference and
// does not need this object.
void SparePopups::CoffeeGoldAni(Vec2 from, Vec2 to, int coins) {
    flyCoins(&scene_, {.from = from, .to = to}, [&scene = scene_, coins] { scene.UpdateGoldProcess(coins); });
}
