#pragma once

/// What the game asks of, or tells, the Java side.
enum class JavaMessage {
    share = 1,
    quit = 2,
    interstitialAd = 3,
    moreGames = 7,
    rewardedVideo = 8,
    otherAd = 9,
    offerwall = 10,
    popupOpened = 20,
    popupClosed = 21,
    nativeAd = 22,
    back = 23,
    rate = 30,
    otherNativeAd = 31,
    freeCollectVideo = 32,
    entryAd = 35,

    buyCoinPack = 51,  ///< Plus 0 to 5.
    buyBundle = 57,
    buyStoreRow11 = 61,
    buyFirstPurchase = 63,
    buyPiggyBank = 64,
    buyHolidayGift = 65,
    buyGiftPack = 72,
    buyExtraCoins = 73,  ///< Plus 0 to 2.
    buyRemoveAds = 78,
    buyTimedPack = 79,  ///< Plus 0 to 4.
    buySweetGift = 85,

    levelSceneOpened = 201,
    // Each plus the level index.
    nextLevel = 20000,
    levelStarted = 20001,
    levelWonUnaided = 30001,
    winPanelClosed = 40000,
    levelAidedOrLost = 40001,
};

constexpr JavaMessage operator+(JavaMessage first, int offset) {
    return static_cast<JavaMessage>(static_cast<int>(first) + offset);
}

enum class JavaQuery {
    showsOwnEntryAd = 0,  ///< 1: the Java side has an entry ad of its own.
    tallScreen = 1,
    skipsEntryAd = 2,  ///< 0: an entry ad may be shown.
};
