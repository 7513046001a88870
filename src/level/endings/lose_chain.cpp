/*
 * Leads a lost level step by step to the scene's level-failed popup. A declined continue goes
 * through the banner and the loss count, and sometimes the gift offer, while a quit joins at the
 * heart. Both ways meet in showLoseSteep, which also arms the offers that follow a failure. The
 * steps hand over through delayed calls and callbacks, and started_ keeps a second chain from
 * beginning beside the first.
 */
#include "level/endings/lose_chain.h"

#include <utility>

#include "level/endings/failure_offers.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

constexpr IntKey lossesSinceOffer{"loseTimes"};
constexpr int lossesWithoutOffer = 5;

constexpr Sound lossSound{"zemko_pa_e_b_restaurant", SoundKind::ogg},
    crackSound{"zemko_pa_hol_quickly", SoundKind::ogg};
constexpr int offerZ = 5, heartZ = 100;
constexpr float pauseSeconds = 1.0f / 3, heartScale = 2;

}  // namespace

void LoseChain::showGameVideoLayer() {
    // Whichever entry comes first claims the chain, so a quit after a declined continue does
    // nothing, and the other way round.
    if (std::exchange(started_, true)) return;
    hud_.resultBanner.showLoseBuryNew([this] { closeGameRushLayer(); });
}

void LoseChain::quit(float wait) {
    if (std::exchange(started_, true)) return;
    hud_.layer.after(wait, [this] { showLoseSteep(); });
}

void LoseChain::closeGameRushLayer() {
    // The count goes from 0 to 5 over five losses. The sixth finds 5, starts the offer and sets it
    // back to 0. A quit does not pass here and is not counted.
    if (lossesSinceOffer.get() < lossesWithoutOffer) {
        lossesSinceOffer.add(1);
        return hud_.layer.after(pauseSeconds, [this] { showLoseSteep(); });
    }
    HolidayGiftPopup::startOffer();
    limitedGiftRunning_ = true;
    lossesSinceOffer.set(0);
    hud_.layer.after(pauseSeconds, [this] { showPlanetRowLayer(); });
}

void LoseChain::showPlanetRowLayer() {
    auto* mascot = make<Node>();
    addLoopingRig(mascot, "boo_sickleave/skeletonLittle/bok_kaki_qlingu1.skel", "sitAni", {{0, 10}, 1.7f});
    // On this path the chain goes on only when the popup calls back.
    offer_ = hud_.layer.addChild(make<HolidayGiftPopup>(mascot, [this] { showLoseSteep(); }), offerZ);
    hud_.scene.ShowCrosstabOtherBtnNode();
}

void LoseChain::tickSecond() {
    if (!limitedGiftRunning_) return;
    // The popup can be gone while the offer still runs, so the weak pointer is tested before each
    // use.
    if (offer_) offer_->updateClock();
    if (HolidayGiftPopup::secondsLeft() > 0) return;
    // Lowering the flag makes endOffer run once per offer, as later ticks return at the top.
    limitedGiftRunning_ = false;
    HolidayGiftPopup::endOffer();
}

void LoseChain::showLoseSteep() {
    playSoundSurvey(lossSound);
    // Unlimited lives skip the heart and open the failed popup directly. Otherwise breakHeart
    // opens it later, after the offers below have been armed.
    Lives::load().unlimited() ? hud_.scene.DhtmlHighShowLoseBuildLayer() : breakHeart();
    armFailureOffers(hud_.play.levelIndex);
}

void LoseChain::breakHeart() {
    // The touchable panel covers the whole layer, above the offer's z of 5. The crack sounds after
    // 1 second, the failed popup opens at 1.8, and only then does the panel go.
    auto* shield = hud_.layer.addChild(make<Panel>(hud_.layer.size()), heartZ);
    shield->setTouchable(true);
    addRig(shield, "boo_sickleave/boo_rpc/heart_explosion.skel", {hud_.layer.size().centre(), heartScale})
        ->play("animation");
    shield->run(sequence(delay(1), call([] { playSoundSurvey(crackSound); }), delay(0.8f),
                         call([this] { hud_.scene.DhtmlHighShowLoseBuildLayer(); }), removeSelf()));
}
