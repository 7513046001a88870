/*
 * Works out which shop offers a lost level makes due and arms them in the save. armFailureOffers
 * reads the history through two tables of key and member pointer, lets countFailure judge and
 * advance it, and writes everything back inside one saveTogether call. countFailure touches no
 * save keys itself: it changes the history it is handed and returns the flags that the armings
 * table then turns into saved keys. Each offer has its own counter or flag, so one failure can
 * make several due at once.
 */
#include "level/endings/failure_offers.h"

#include <array>
#include <utility>

#include "core/clock.h"
#include "core/player/keys.h"

namespace {

using History = FailureHistory;

// Loading and saving both walk these tables, so a new history field needs just one entry here. A
// count missing from the save keeps the default of its member, which is 1 for failures and
// birdFailures and 0 for the others.
constexpr std::pair<std::string_view, int History::*> savedCounts[] = {
    {"failedTimes", &History::failures},
    {"levelIdLimitPos_", &History::limitedOffers},
    {"showCoinsAndBoosterTimes", &History::coinOffers},
    {"showCoinsAndBoosterFailedTimes", &History::failedPastCoinOffer},
    {"showLivesBundleTimes", &History::livesBundles},
    {"showBirdBundleFailedTimes", &History::birdFailures},
    {"failedTimesIndex", &History::colourBubbleOffers},
    {"showStarterPackTimes", &History::starterPacks},
};
constexpr std::pair<std::string_view, bool History::*> savedFlags[] = {
    {"bShowSpecialLimitedOffer", &History::limitedOfferRuns},
    {"bFirstshowBirdBundle", &History::birdBundleSeen},
    {"fix_library", &History::starterPackRuns},
    {"bShowSmallStarterPack", &History::smallStarterPackRuns},
};

/// The keys that arm an offer. The starter pack has a timer in place of a stamp.
struct Arming {
    // Points at the flag in FailureOffers that decides whether this row is armed.
    bool FailureOffers::*offer;
    std::string_view runs, popupDue, stamp;
};
constexpr Arming armings[] = {
    {&FailureOffers::limited, "bShowSpecialLimitedOffer", "bShowSpecialLimitedOfferLayer", Key::limitedOfferTime.name},
    {&FailureOffers::coinsAndBooster, "bShowCoinsAndBooster", "bShowCoinsAndBoosterLayer", "bori_xml"},
    {&FailureOffers::livesBundle, "bShowLivesBundle", "bShowLivesBundleLayer", "hous_cever"},
    {&FailureOffers::birdBundle, "bShowBirdBundle", "bShowBirdBundleLayer", "blue_steiner"},
    {&FailureOffers::colourBubble, "bShowColorBubble", "bShowColorBubbleLayer", "color_bubble_old_time"},
    {&FailureOffers::starterPack, "fix_library", "bShowStarterPackLayer", {}},
    {&FailureOffers::smallStarterPack, "bShowSmallStarterPack", "bShowSmallStarterPackLayer",
     "small_starter_pack_old_time"},
};

constexpr int firstBirdLevel = 21, failuresToFirstBird = 2, failuresToLaterBird = 50;
constexpr int mostStarterPacks = 6, lastSmallPackLevel = 49;

// The table serves the first nine offers and the formula carries on in steps of 30: eight earlier
// offers give level 200, nine give 30 * 9 - 40 = 230. The cast also sends a negative count to the
// formula instead of outside the array.
int levelOfLimitedOffer(int earlier) {
    constexpr std::array first{20, 35, 52, 67, 90, 110, 140, 165, 200};
    return static_cast<size_t>(earlier) < first.size() ? first[earlier] : 30 * earlier - 40;
}

// Counted in failures, not levels. After 5, 15, 35 and 65 the formula goes on in steps of 40, so
// four earlier offers give 40 * 4 - 55 = 105.
int failuresToColourBubble(int earlier) {
    constexpr std::array first{5, 15, 35, 65};
    return static_cast<size_t>(earlier) < first.size() ? first[earlier] : 40 * earlier - 55;
}

// Flips the count between 0 and 1 and reports what it was: the first call stores 1 and returns
// false, the second stores 0 and returns true.
bool takesSecondFailure(int& failedBefore) {
    return std::exchange(failedBefore, failedBefore == 0) != 0;
}

// The count starts at 1, so the first call raises it to 2 and the second makes the first bundle
// due and resets it to 0. From then on only 50 counts, which the 51st call after a reset finds.
bool birdBundleIsDue(History& history) {
    const bool first = history.birdFailures == failuresToFirstBird && !history.birdBundleSeen;
    const bool due = first || history.birdFailures == failuresToLaterBird;
    history.birdBundleSeen |= first;
    history.birdFailures = due ? 0 : history.birdFailures + 1;
    return due;
}

// An empty stamp marks the starter pack, whose timer is put back to 0. The other rows get the
// value of getAllRewrite() under their stamp key.
void arm(const Arming& keys) {
    setTheatreBool(keys.runs, true);
    setTheatreBool(keys.popupDue, true);
    keys.stamp.empty() ? Key::starterPackTime.set(0) : PassDefaultInt(keys.stamp, getAllRewrite());
}

}  // namespace

FailureOffers countFailure(History& history, int levelIndex, const Lives& lives) {
    // Post-increment: `failure` is the number of this failure, 1 for the first, while the history
    // already holds the next.
    const int failure = history.failures++;
    // Braced initialisers run in order, and two of them change the history. Their level tests must
    // stay on the left of &&: below level 21, for example, birdBundleIsDue is not called and its
    // count stands still. The coin offer needs level 25, then 45, then 65, and two failures at
    // such levels each time. The starter pack looks at failures 1, 11, 21 and so on, the small one
    // at 10, 21, 32, so failure 21 can bring both.
    const FailureOffers due{
        .limited = !history.limitedOfferRuns && levelIndex >= levelOfLimitedOffer(history.limitedOffers),
        .coinsAndBooster =
            levelIndex >= 20 * history.coinOffers + 25 && takesSecondFailure(history.failedPastCoinOffer),
        .livesBundle = !lives.canPlay() && levelIndex > 20 * history.livesBundles + 27,
        .birdBundle = levelIndex >= firstBirdLevel && birdBundleIsDue(history),
        .colourBubble = failure >= failuresToColourBubble(history.colourBubbleOffers),
        .starterPack = failure % 10 == 1 && history.starterPacks < mostStarterPacks && !history.starterPackRuns,
        .smallStarterPack = failure % 11 == 10 && levelIndex <= lastSmallPackLevel && !history.smallStarterPackRuns,
    };
    // The counters move only after all offers are judged, and a bool adds 0 or 1. Each step raises
    // the bar for the next offer of its kind: after one limited offer the level needed goes from
    // 20 to 35.
    history.limitedOffers += due.limited;
    history.coinOffers += due.coinsAndBooster;
    history.livesBundles += due.livesBundle;
    history.colourBubbleOffers += due.colourBubble;
    history.starterPacks += due.starterPack;
    history.limitedOfferRuns |= due.limited;
    history.starterPackRuns |= due.starterPack;
    history.smallStarterPackRuns |= due.smallStarterPack;
    return due;
}

void armFailureOffers(int levelIndex) {
    History history;
    for (const auto& [key, field] : savedCounts) history.*field = getDefaultSeveral(key, history.*field);
    for (const auto& [key, field] : savedFlags) history.*field = LiveDefaultBool(key, false);
    const FailureOffers due = countFailure(history, levelIndex, Lives::load());
    // Three of the history flags share their key with the `runs` key of an arming. countFailure
    // has already raised such a flag when its offer is due, so both writes store true.
    saveTogether([&] {
        for (const auto& [key, field] : savedCounts) PassDefaultInt(key, history.*field);
        for (const auto& [key, field] : savedFlags) setTheatreBool(key, history.*field);
        for (const Arming& keys : armings) {
            if (due.*keys.offer) arm(keys);
        }
    });
}
