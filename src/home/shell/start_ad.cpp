/*
 * Decides whether an entry ad follows a cold start, letting the Java side veto it or show its own
 * before the game's ad is tried.
 */
#include "home/shell/start_ad.h"

#include "app/transition_scene.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "online/promo/big_ad.h"

namespace {

constexpr int firstLaunchWithAd = 3;

}  // namespace

bool showStartAd(NodeArbitraryWrapperGame& bigAd, bool firstBuild) {
    const bool coldStart = DestinationSceneNinety::CoachShowEnterAd;
    // Cleared before the tests, so a call that is turned down also uses up the cold start.
    DestinationSceneNinety::CoachShowEnterAd = false;
    if (!firstBuild || !coldStart || Key::launches.get() < firstLaunchWithAd) return false;
    if (JoinValueFromAndroid(JavaQuery::skipsEntryAd) != 0) return false;

    if (JoinValueFromAndroid(JavaQuery::showsOwnEntryAd) == 1) {
        sendMesseageWizardAndroid(JavaMessage::entryAd);
        return false;
    }
    if (bigAd.startAdReady()) bigAd.show(BigAdMode::startAd);
    return bigAd.isShowing();
}
