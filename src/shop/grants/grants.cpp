/*
 * Turns coin grants and store packs into changes of the wallet, the boosters and the lives.
 * packContents() says what a pack holds and changes nothing; grantPack() looks a pack up there and
 * applies it, while creditCoins() handles a plain coin grant with its extras. Each of the two
 * makes its changes inside one saveTogether(), so that the parts of a grant are saved as one. The
 * scene matters because lives follow different rules at home and elsewhere.
 */
#include "shop/grants/grants.h"

#include <algorithm>
#include <array>

#include "core/clock.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/store_items.h"
#include "shop/boosters/catalogue.h"
#include "shop/popups/piggy_bank.h"

namespace {

using enum ShowBuyToolType;

constexpr IntKey savedBundleNumber{"glob_unless"};
constexpr IntKey piggyPaidOutMark{"comp_mix"};
constexpr BoolKey starterPackOnOffer{"fix_library"};
constexpr BoolKeys starterPackShown{"bStarterPackShow%d"};

constexpr int giftLives = 5, giftColourBubbles = 2;

constexpr std::array giftBoosters{colourBubble, badBoon, deleteFive, bird, fireball, sparklingBlast};

bool isBundle(int packId) {
    return packId >= 0 && packId < std::ssize(bundles);
}

// `index` is used unchecked, so callers test it with isBundle() first.
Pack bundlePack(int index, const std::array<ShowBuyToolType, 6>& boosters) {
    return {.coins = bundles[index].coins,
            .boosters = {boosters.begin(), boosters.end()},
            .eachBooster = bundles[index].eachBooster};
}

// The three tables run in parallel, for an index of 0 to 4. Index 2 gives 2500 coins, 4 of each of
// the five boosters, six hours of unlimited lives and free-booster type 3. The type is index + 1
// because grantPack() reads 0 as no period.
Pack timedPack(int index) {
    constexpr std::array coins{500, 1000, 2500, 5000, 10000};
    constexpr std::array each{1, 2, 4, 10, 24};
    constexpr std::array lives{LivesMode::normal, LivesMode::normal, LivesMode::sixHours, LivesMode::halfDay,
                               LivesMode::day};
    return {coins[index], 0,        {bird, deleteFive, fireball, sparklingBlast, colourBubble}, each[index],
            lives[index], index + 1};
}

/// The first purchase's lives may exceed the maximum while lives are unlimited: away from home, only in a day's period.
void addFirstPurchaseLives(Lives& lives, GameType scene) {
    if (scene == GameType::home ? lives.unlimited() : lives.mode == LivesMode::day) {
        lives.count += giftLives;
    } else {
        lives.add(giftLives);
    }
}

void addPackLives(Lives& lives, int packId, int count, GameType scene) {
    switch (packId) {
        case StoreItem::starterPack:
        case StoreItem::smallPack:
            // These two packs give no lives while unlimited lives run.
            if (!lives.unlimited()) lives.add(count);
            break;
        case StoreItem::firstOfferBundle:
            // Ends a period of unlimited lives, if one runs, and restarts the life clock before
            // the lives are added.
            lives.mode = LivesMode::normal;
            lives.since = getAllRewrite();
            lives.add(count);
            break;
        default:
            lives.add(count);
            // Full lives restart the clock, except at home during unlimited lives, where `since`
            // is left as it was.
            if (lives.full() && (scene != GameType::home || !lives.unlimited())) lives.since = getAllRewrite();
    }
}

/// It follows a period that still runs.
void startFreeBoosters(int type) {
    const bool sameYear = Key::yearOfLastReset.get() == DisassemblerYear();
    // With 600 s left the stamp lies 600 s ahead, so the new period begins where the old one ends.
    // A finished period adds 0, and so does one when the year has changed since the last reset.
    // The remainder is read before the stamp and the type are overwritten.
    Key::freeBoostersStamp.set(getAllRewrite() + (sameYear ? std::max(0, freeBoosterSecondsLeft()) : 0));
    Key::freeBoostersType.set(type);
}

/// Whether the bank is switched off as well.
bool emptyPiggyBank() {
    Key::piggyGold.set(0);
    // The gold is gone in either case; a bank that does not rest stays active and gets no paid-out
    // mark.
    if (!piggyRestsAfterPayout()) return false;
    Key::piggyActive.set(false);
    piggyPaidOutMark.set(1);
    return true;
}

/// The starter pack is offered at the first level and at every thirtieth up to 240.
void markStarterPackTaken() {
    starterPackOnOffer.set(false);
    // The level after the highest one: 0 gives level 1 and 29 gives level 30, which both set their
    // flag, while 269 gives 270, which is past the limit.
    const int level = Key::highestLevel.get() + 1;
    if (level == 1 || (level % 30 == 0 && level <= 240)) starterPackShown(level).set(true);
}

void creditExtras(const CoinGrant& grant, GameType scene, CoinReceipt& receipt) {
    receipt.unlimitedLives = Key::unlimitedLivesOwed.take();
    changeLives([&](Lives& lives) {
        // The period comes first, because addFirstPurchaseLives() looks at the mode that it may
        // have just changed.
        if (receipt.unlimitedLives) lives.addCoinPackPeriod(getAllRewrite());
        if (grant.extraPack) addFirstPurchaseLives(lives, scene);
    });
    if (grant.extraPack) {
        receipt.lives = giftLives;
        receipt.colourBubbles += giftColourBubbles;
    }
    if (grant.starterFlags && scene == GameType::level) {
        markStarterPackTaken();
        receipt.colourBubbles += giftColourBubbles;
    }
    // Both extras add to the same count, so a grant with the extra pack and the starter flags in a
    // level credits 2 + 2 = 4 bubbles in one go.
    addBoosters(colourBubble, receipt.colourBubbles);
}

}  // namespace

CoinReceipt creditCoins(const CoinGrant& grant, GameType scene) {
    CoinReceipt receipt{.coins = grant.coins};
    saveTogether([&] {
        addCoins(grant.coins);
        // A piggy-bank payout skips the extras, so unlimited lives that are owed stay owed until
        // another grant.
        if (grant.piggy) {
            receipt.piggyRested = emptyPiggyBank();
        } else {
            creditExtras(grant, scene, receipt);
        }
    });
    return receipt;
}

std::optional<Pack> packContents(int packId) {
    if (isBundle(packId)) return bundlePack(packId, bundleBoosters);
    if (packId >= StoreItem::firstTimedPack && packId <= StoreItem::lastTimedPack) {
        return timedPack(packId - StoreItem::firstTimedPack);
    }
    // The saved number counts from 1: a saved 1 means bundles[0], and 0 becomes -1, which
    // isBundle() turns down. Such a pack takes its coins from the bundle but pays out
    // `giftBoosters`, not `bundleBoosters`.
    if (const int saved = savedBundleNumber.get() - 1; packId == savedBundlePack && isBundle(saved)) {
        return bundlePack(saved, giftBoosters);
    }
    switch (packId) {
        // The values are coins, lives, booster kinds and the number of each kind: here 1000 coins,
        // 5 lives and 2 colour bubbles.
        case StoreItem::starterPack: return Pack{1000, giftLives, {colourBubble}, 2};
        case StoreItem::holidayGift: return Pack{0, giftLives, {giftBoosters.begin(), giftBoosters.end()}, 2};
        case StoreItem::specialOffer: return Pack{200, 0, {superSwap}, 1, LivesMode::sixHours};
        case StoreItem::firstOfferBundle: return Pack{100, giftLives, {}};
        case StoreItem::secondOfferBundle: return Pack{100, 0, {bird}, 1};
        case StoreItem::firstOffer: return Pack{80, 0, {colourBubble}, 1};
        case StoreItem::firstOffer + 1: return Pack{100, 0, {colourBubble}, 5};
        case StoreItem::lastOffer: return Pack{150, 0, {colourBubble}, 8};
        case StoreItem::giftPack: return Pack{500, 0, {bird, colourBubble, deleteFive}, 2};
        case StoreItem::smallPack: return Pack{300, giftLives, {colourBubble}, 1};
        case StoreItem::sweetGift:
            return Pack{1000, giftLives, {colourBubble, superSwap, sparklingBlast, deleteFive, bird, fireball}, 2};
        default: return std::nullopt;
    }
}

void grantPack(int packId, GameType scene) {
    const std::optional<Pack> pack = packContents(packId);
    // A bundle has contents to show, but nothing is credited for it here; an unknown id also ends
    // here, before anything is saved.
    if (!pack || isBundle(packId)) return;
    saveTogether([&] {
        addCoins(pack->coins);
        // The number counts for each kind, so the gift pack's three kinds at 2 each make 6
        // boosters.
        for (const ShowBuyToolType kind : pack->boosters) addBoosters(kind, pack->eachBooster);
        if (pack->freeBoosterPeriod != 0) startFreeBoosters(pack->freeBoosterPeriod);
        if (packId == StoreItem::starterPack || packId == StoreItem::smallPack) removeAds();
        changeLives([&](Lives& lives) {
            // Without this test a pack that gives no lives could still restart the life clock in
            // addPackLives().
            if (pack->lives > 0) addPackLives(lives, packId, pack->lives, scene);
            if (pack->unlimitedLives != LivesMode::normal) lives.startUnlimited(pack->unlimitedLives, getAllRewrite());
        });
    });
}

// Goes by the id alone and does not look at whether a bundle number is saved.
bool leadsToExtraCoins(int packId) {
    return isBundle(packId) || packId == savedBundlePack || packId == StoreItem::giftPack;
}
