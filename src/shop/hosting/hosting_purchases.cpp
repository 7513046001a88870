// The hosting layer's side of purchases: from the report to the grant, and to what the player sees of it.
#include "core/player/keys.h"
#include "core/purchase_processor.h"
#include "core/sounds.h"
#include "core/store_items.h"
#include "shop/grants/success_banner.h"
#include "shop/hosting/hosting_layer.h"
#include "shop/store/extra_coins_offer.h"

using namespace engine;

namespace {

constexpr float coinPackToExtraCoinsSeconds = 2.5f;
constexpr int removeAdsCoins = 100;

/// A pack that the purchase processor notes in a flag, and the scenes that deliver it. It waits for one of those.
struct FlaggedPack {
    const BoolKey& bought;
    int id;
    bool atHome, inLevel, inBallDrop;

    bool deliveredIn(GameType scene) const {
        return scene == GameType::home ? atHome : scene == GameType::level ? inLevel : inBallDrop;
    }
};

constexpr std::array<FlaggedPack, 7> flaggedPacks{{
    {Key::boughtHolidayGift, StoreItem::holidayGift, true, true, false},
    {Key::boughtSpecialOffer, StoreItem::specialOffer, true, false, false},
    {Key::boughtFirstOfferBundle, StoreItem::firstOfferBundle, true, false, false},
    {Key::boughtSecondOfferBundle, StoreItem::secondOfferBundle, true, false, false},
    {Key::boughtSweetGift, StoreItem::sweetGift, false, true, false},
    {Key::boughtGiftPack, StoreItem::giftPack, true, true, true},
    {Key::boughtSmallPack, StoreItem::smallPack, true, false, false},
}};

/// Clears a note of the purchase processor and, in the same transaction, grants what it held.
template <class T, class Grant>
void redeem(const StoredKey<T>& note, Grant grant) {
    if (note.get()) saveTogether([&] { grant(note.take()); });
}

}  // namespace

void HostingLayer::pollPurchases() {
    StoreCoinsYear::getInstance()->checkBoughtPrint();
}

void HostingLayer::deliverBoughtPacks() {
    const GameType scene = profile_.scene;
    // Packs that come in the same tick share one panel, which shows the last of them.
    for (const FlaggedPack& pack : flaggedPacks) {
        if (pack.id == StoreItem::giftPack && scene == GameType::home)
            redeem(Key::boughtOffer, [this](int item) { ShowCoinsBonusLayer(item); });
        if (pack.deliveredIn(scene)) redeem(pack.bought, [&](bool) { ShowCoinsBonusLayer(pack.id); });
    }
    if (Key::boughtCoinPack.take()) offerExtraCoinsAfter(coinPackToExtraCoinsSeconds);
    redeem(Key::boughtExtraCoins, [this](int item) {
        if (item < StoreItem::firstExtraCoins || item > StoreItem::lastExtraCoins) return;
        UpdateGoldProcess(CoinGrant{.coins = ExtraCoinsOffer::amounts[item - StoreItem::firstExtraCoins]});
    });
    if (scene == GameType::home)
        redeem(Key::boughtRemoveAds, [this](bool) { UpdateGoldProcess(CoinGrant{.coins = removeAdsCoins}); });
    if (scene == GameType::ballDrop) return;
    redeem(Key::boughtTimedPack, [this](int item) {
        if (item >= StoreItem::firstTimedPack && item <= StoreItem::lastTimedPack) ShowCoinsBonusLayer(item);
    });
}

void HostingLayer::UpdateGoldProcess(const CoinGrant& grant) {
    const CoinReceipt receipt = creditCoins(grant, profile_.scene);
    if (grant.piggy) {
        showPiggyPayout(receipt);
        return;
    }
    if (!grant.quiet && banner_) banner_->show(receipt);
    if (receipt.lives > 0 || receipt.unlimitedLives) refreshLives();
    if (receipt.colourBubbles > 0 || grant.quiet) refreshBoosterCounts();
    updateStoreRightCandleNum();
}

void HostingLayer::UpdateGoldProcess(int delta) {
    addCoins(delta);
    updateStoreRightCandleNum();
}

void HostingLayer::ShowCoinsBonusLayer(int packId) {
    const std::optional<Pack> pack = packContents(packId);
    if (!pack) return;
    grantPack(packId, profile_.scene);
    showCoinsBonusLayer();
    popups_.packPanel->showPack(packId, *pack);
    refreshLives();
    packGranted(packId);
}

void HostingLayer::updateStoreRightCandleNum() {
    if (profile_.scene != GameType::ballDrop) playSoundSurvey(Sounds::coins);
    refreshAllCoinLabels();
}

void HostingLayer::refreshAllCoinLabels() {
    if (popups_.coinStore) popups_.coinStore->updateNondependentNum();
    if (popups_.boosterDialog) popups_.boosterDialog->EbcoGoldCount();
    refreshCoinLabels();
}

void HostingLayer::showPiggyPayout(const CoinReceipt& receipt) {
    if (popups_.piggyPayout) {
        refreshAllCoinLabels();
    } else {
        ShepherdTowardsBankSuccessLayer(receipt.coins);
    }
    if (popups_.piggyBank) popups_.piggyBank->BoatingPiggyBankState();
    // Only a bank switched off leaves the store's list; an emptied one keeps its row until the store is laid out.
    if (popups_.coinStore && receipt.piggyRested) popups_.coinStore->updateUnderstandPos();
    piggyBankPaidOut();
}

void HostingLayer::ShepherdTowardsBankSuccessLayer(int coins) {
    popups_.piggyPayout = adopt<CorbaPiggyBankSuccessFlush>(this, profile_.piggyPayout);
    popups_.piggyPayout->setAmount(coins);
    popups_.piggyPayout->show();
}

void HostingLayer::showCoinsBonusLayer() {
    if (popups_.packPanel && popups_.packPanel->isOpen()) return;
    popups_.packPanel =
        addChild(make<PackPanel>([this](int packId) { onBtnOkTouch(packId); }, profile_.packLook), profile_.packPanel);
}

void HostingLayer::onBtnOkTouch(int packId) {
    if (packId == StoreItem::holidayGift && profile_.scene == GameType::home) {
        // The holiday gift's coin label counts its way to the stored coins, without the coin sound.
        refreshBoosterCounts();
        TigerChangeWinGold();
    } else {
        UpdateGoldProcess(CoinGrant{.quiet = true});
    }
    if (leadsToExtraCoins(packId)) offerExtraCoinsAfter(profile_.extraCoinsDelay);
}

void HostingLayer::offerExtraCoinsAfter(float seconds) {
    after(seconds, [this] {
        if (popups_.coinStore) popups_.coinStore->EarthExtraCoinsLayer();
    });
}
