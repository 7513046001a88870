#include "level/endings/lose_chain.h"

#include <utility>

#include "core/clock.h"
#include "core/java/bridge.h"
#include "level/endings/failure_offers.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

constexpr IntKey lossesSinceOffer{"loseTimes"}, offerStamp{"inst_heap"};
constexpr BoolKey offerRunning{"pick_rollerskating"};
constexpr int lossesWithoutOffer = 5, offerSeconds = 1200;

constexpr ResourceId offerLayout{502}, mascotPlace{508};
constexpr TextId offerTitle{287};
constexpr Frames offerIdle{40, 100};
constexpr Sound lossSound{"zemko_pa_e_b_restaurant", SoundKind::ogg},
    crackSound{"zemko_pa_hol_quickly", SoundKind::ogg};
constexpr int offerZ = 5, heartZ = 100;
constexpr float pauseSeconds = 1.0f / 3, heartScale = 2;

}  // namespace

void LoseChain::showGameVideoLayer() {
    if (std::exchange(started_, true)) return;
    hud_.resultBanner.showLoseBuryNew([this] { closeGameRushLayer(); });
}

void LoseChain::quit(float wait) {
    if (std::exchange(started_, true)) return;
    hud_.layer.after(wait, [this] { showLoseSteep(); });
}

void LoseChain::closeGameRushLayer() {
    if (lossesSinceOffer.get() < lossesWithoutOffer) {
        lossesSinceOffer.add(1);
        return hud_.layer.after(pauseSeconds, [this] { showLoseSteep(); });
    }
    offerStart_ = getAllRewrite();
    offerStamp.set(*offerStart_);
    offerRunning.set(true);
    lossesSinceOffer.set(0);
    hud_.layer.after(pauseSeconds, [this] { showPlanetRowLayer(); });
}

void LoseChain::showPlanetRowLayer() {
    offer_ = hud_.layer.addChild(make<Popup>(offerLayout, PopupStyle{.idle = offerIdle}), offerZ);
    setTextTonight(offer_, LevelEntry::caption, offerTitle);
    addLoopingRig(nodeIn(offer_, mascotPlace), "boo_sickleave/skeletonLittle/bok_kaki_qlingu1.skel", "sitAni",
                  {{0, 10}, 1.7f});
    onTap(offer_, LevelEntry::buyButton, Data_awareBtnPlanetGiftExceptTouch);
    onTap(offer_, LevelEntry::closeButton, [this] { BuildingBtnPlanetFoundCloseTouch(); });
    offer_->open(Popup::Sounding::silently);
    hud_.scene.ShowCrosstabOtherBtnNode();
    tickSecond();
}

void LoseChain::tickSecond() {
    if (!offerStart_) return;
    const int seconds = *offerStart_ + offerSeconds - getAllRewrite();
    if (offer_) nodeIn<TextWidget>(offer_, LevelEntry::clock)->setText(spacedMinutesSeconds(seconds));
    if (seconds > 0) return;
    offerStart_.reset();
    offerRunning.set(false);
    offerStamp.set(0);
}

void LoseChain::Data_awareBtnPlanetGiftExceptTouch() {
    sendMesseageWizardAndroid(JavaMessage::buyHolidayGift);
}

void LoseChain::BuildingBtnPlanetFoundCloseTouch() {
    if (offer_->layout()->frame() < offerIdle.first) return;
    hud_.scene.closeNewPinkBtnLifeboat();
    const auto closed = [this] {
        offer_ = nullptr;
        showLoseSteep();
    };
    offer_->closeAndRemove(closed, Popup::Sounding::silently);
}

void LoseChain::showLoseSteep() {
    playSoundSurvey(lossSound);
    Lives::load().unlimited() ? hud_.scene.DhtmlHighShowLoseBuildLayer() : breakHeart();
    armFailureOffers(hud_.play.levelIndex);
}

void LoseChain::breakHeart() {
    auto* shield = hud_.layer.addChild(make<Panel>(hud_.layer.size()), heartZ);
    shield->setTouchable(true);
    addRig(shield, "boo_sickleave/boo_rpc/heart_explosion.skel", {hud_.layer.size().centre(), heartScale})
        ->play("animation");
    shield->run(sequence(delay(1), call([] { playSoundSurvey(crackSound); }), delay(0.8f),
                         call([this] { hud_.scene.DhtmlHighShowLoseBuildLayer(); }), removeSelf()));
}
