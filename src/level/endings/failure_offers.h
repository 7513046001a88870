#pragma once

#include "core/player/lives.h"

/// What the save remembers of earlier failures.
struct FailureHistory {
    int failures = 1;  ///< The number of the next one.
    int limitedOffers = 0;
    int coinOffers = 0;
    int failedPastCoinOffer = 0;  ///< 1 after the first of the two failures that it takes.
    int livesBundles = 0;
    int birdFailures = 1;
    int colourBubbleOffers = 0;
    int starterPacks = 0;
    bool limitedOfferRuns = false;
    bool birdBundleSeen = false;
    bool starterPackRuns = false;
    bool smallStarterPackRuns = false;
};

/// The offers that a failure makes due.
struct FailureOffers {
    bool limited = false;
    bool coinsAndBooster = false;
    bool livesBundle = false;
    bool birdBundle = false;
    bool colourBubble = false;
    bool starterPack = false;
    bool smallStarterPack = false;

    bool operator==(const FailureOffers&) const = default;
};

/// Adds a failure in that level to the history.
FailureOffers countFailure(FailureHistory& history, int levelIndex, const Lives& lives);

/// The same on the save, where the offers are then armed.
void armFailureOffers(int levelIndex);
