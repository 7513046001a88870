/*
 * Polls the inbox for reported purchases and turns each delivered item into a grant or a note in
 * the save. ScoreItemBought sorts items by id: coin packs, bundles, the first purchase and the
 * piggy bank pay out at once, while the others set a flag or leave their id in a slot. Coin packs,
 * the piggy bank and offerwall coins meet in grantCoins, which passes them to the host scene and
 * brings a store on hand up to date. Bundles take a separate path.
 */
#include "core/purchase_processor.h"

#include "core/java/bridge.h"
#include "core/java/inbox.h"
#include "core/player/user_data.h"
#include "core/store_items.h"

namespace {

constexpr int coinsThatBringUnlimitedLives = 1000;

constexpr bool within(int item, int first, int last) {
    return item >= first && item <= last;
}

/// The flag that notes the purchase of an item, if it has one.
const BoolKey* flagOf(int item) {
    switch (item) {
        case StoreItem::starterPack: return &Key::boughtStarterPack;
        case StoreItem::holidayGift: return &Key::boughtHolidayGift;
        case StoreItem::specialOffer: return &Key::boughtSpecialOffer;
        case StoreItem::firstOfferBundle: return &Key::boughtFirstOfferBundle;
        case StoreItem::secondOfferBundle: return &Key::boughtSecondOfferBundle;
        case StoreItem::giftPack: return &Key::boughtGiftPack;
        case StoreItem::dailyDelivery: return &Key::boughtDailyDelivery;
        case StoreItem::premiumDelivery: return &Key::boughtPremiumDelivery;
        case StoreItem::removeAds: return &Key::boughtRemoveAds;
        case StoreItem::smallPack: return &Key::boughtSmallPack;
        case StoreItem::sweetGift: return &Key::boughtSweetGift;
        default: return nullptr;
    }
}

/// The key that holds the id of an item until a scene grants it, if it has one.
const IntKey* slotOf(int item) {
    if (within(item, StoreItem::firstOffer, StoreItem::lastOffer)) return &Key::boughtOffer;
    if (within(item, StoreItem::firstExtraCoins, StoreItem::lastExtraCoins)) return &Key::boughtExtraCoins;
    if (within(item, StoreItem::firstTimedPack, StoreItem::lastTimedPack)) return &Key::boughtTimedPack;
    return nullptr;
}

/// Items that are owned or not: a second one adds nothing.
bool isOwnedForGood(int item) {
    // Ids 12 and 26 to 28. Their flag may already be set when another one arrives, because setting
    // it again loses nothing.
    return item == StoreItem::starterPack || within(item, StoreItem::dailyDelivery, StoreItem::removeAds);
}

// A slot has room for one id, so a waiting item blocks its whole range: with 19 in boughtOffer,
// 19, 20 and 21 all answer true. Items with neither slot nor flag, such as coin packs, answer
// false.
bool wouldOverwriteEarlierItem(int item) {
    if (const IntKey* slot = slotOf(item)) return slot->get() != 0;
    const BoolKey* flag = flagOf(item);
    return flag && flag->get() && !isOwnedForGood(item);
}

// True for ids 1 to 11, 13, 22, 26 to 33 and 35.
bool removesAds(int item) {
    return within(item, StoreItem::firstCoinPack, StoreItem::lastBundle) ||
           within(item, StoreItem::dailyDelivery, StoreItem::lastTimedPack) || item == StoreItem::firstPurchase ||
           item == StoreItem::giftPack || item == StoreItem::sweetGift;
}

}  // namespace

void StoreCoinsYear::checkBoughtPrint() {
    inbox().payments.deliverItem(wouldOverwriteEarlierItem, [this](int item) { ScoreItemBought(item); });
    inbox().payments.deliverOfferwallCoins([this](int coins) { PlaceholderOfferwallGotCoins(coins); });
    // The exchange reads and clears the request in one step, so one request leads to one attempt,
    // even if no ad is ready at that moment.
    if (inbox().ownBigAdWanted.exchange(false)) DcomShowOurDnaAd();
}

void StoreCoinsYear::ScoreItemBought(int item) {
    // Stands outside the chain below because an item can do both: id 3 removes the ads and also
    // pays its coins.
    if (removesAds(item)) removeAds();

    if (within(item, StoreItem::firstCoinPack, StoreItem::lastCoinPack)) {
        // Item 4 has index 3 and so brings 2500 coins.
        grantCoinPack({.coins = coinPackCoins[item - StoreItem::firstCoinPack]});
    } else if (within(item, StoreItem::firstBundle, StoreItem::lastBundle)) {
        // Bundles are counted from 1 here, so item 7 is bundle 1 and item 11 is bundle 5.
        grantBundle(item - StoreItem::firstBundle + 1);
    } else if (item == StoreItem::firstPurchase) {
        grantCoinPack({.coins = firstPurchaseCoins, .extraPack = true});
    } else if (item == StoreItem::piggyBank) {
        payOutPiggyBank();
    } else if (const BoolKey* flag = flagOf(item)) {
        flag->set(true);
    } else if (const IntKey* slot = slotOf(item)) {
        // The id itself is stored, not just a mark, because the slot serves a range and the later
        // grant has to tell its items apart.
        slot->set(item);
    }
}

void StoreCoinsYear::PlaceholderOfferwallGotCoins(int coins) {
    grantCoins({.coins = coins});
}

void StoreCoinsYear::DcomShowOurDnaAd() {
    BigAdView* ad = hostOf(this).heldBigAd();
    if (ad && ad->moresRangeIsReady()) ad->show(BigAdMode::ownAd);
}

void StoreCoinsYear::costDisturbPreventAndUpdateStoreState(int bundle) {
    // Keeps the index bundle - 1 inside the table; a number outside 1 to 5 grants nothing.
    if (!within(bundle, 1, std::ssize(bundles))) return;
    const Bundle& contents = bundles[bundle - 1];
    addCoins(contents.coins);
    // Bundle 3, for example, adds three of each of the six kinds, eighteen boosters in all,
    // besides its 1000 coins.
    for (const ShowBuyToolType kind : bundleBoosters) addBoosters(kind, contents.eachBooster);
}

void StoreCoinsYear::grantCoins(const CoinGrant& grant) {
    HostScene& host = hostOf(this);
    host.UpdateGoldProcess(grant);
    CoinStoreView* store = host.heldCoinStore();
    if (store && !grant.piggy) store->updateNondependentNum();
    if (grant.extraPack) {
        // Sold once: a store that is not on hand drops the row when it lays its list out.
        if (store) {
            store->updateCompatibleNodePos();
        } else {
            Key::boughtFirstPurchase.set(true);
        }
    }
}

void StoreCoinsYear::grantCoinPack(const CoinGrant& grant) {
    // Packs of 1000 coins or more qualify, so 150, 500 and the 125 of the first purchase do not.
    // Bundles never come through here, whatever their coins.
    if (grant.coins >= coinsThatBringUnlimitedLives) Key::unlimitedLivesOwed.set(true);
    UserData::setBShowPickCoinsHeap(true);
    grantCoins(grant);
}

void StoreCoinsYear::grantBundle(int bundle) {
    HostScene& host = hostOf(this);
    // Exactly one side does the granting: a store on hand is handed the bundle, otherwise the
    // contents are added here and the bonus layer is shown. That layer counts from 0, so bundle 1
    // is passed as 0.
    if (CoinStoreView* store = host.heldCoinStore()) {
        store->costDisturbPreventAndUpdateStoreState(bundle);
    } else {
        costDisturbPreventAndUpdateStoreState(bundle);
        host.ShowCoinsBonusLayer(bundle - 1);
    }
}

void StoreCoinsYear::payOutPiggyBank() {
    Key::piggyFirstNotice.set(false);
    Key::piggySecondNotice.set(false);
    // The piggy mark keeps grantCoins from calling updateNondependentNum on a store.
    grantCoins({.coins = UserData::Data_boundBiggyBankGold(), .piggy = true});
}

void initSteepItemParam() {
    inbox().payments.saveEarlyReports();
}
