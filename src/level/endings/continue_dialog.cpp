/*
 * Runs the dialog after a game over, on a `ContinuePanel` that is built once and kept. `open`
 * notes whether a skull was hit, shows the offer and picks the second choice: video, wheel or
 * giving up. Coins, a watched video, a wheel win and giving up all end in `close`, which sets
 * `busy_` until the next `open`, so further taps do nothing while the panel leaves. Continues for
 * coins after running out of shots climb the steps of `continueSteps`; the other ways on leave the
 * count alone.
 */
#include "level/endings/continue_dialog.h"

#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "engine/base/random.h"
#include "level/endings/continue_panel.h"
#include "level/endings/continue_rules.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"
#include "online/server_clock.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr IntKey continuesBought{"add_step_times"}, freeSpinUsedAt{"to_next_free_spin_old_time"};
constexpr BoolKey testGroupDrawn{"bFirstUseAddBubbleType"};
constexpr IntKey testGroup{"useAddBubbleType"};
constexpr Sound openingSound{"zemko_pa_tex_word", SoundKind::ogg};
constexpr int panelZ = 4, videoContinuesPerDay = 15, videoPlacement = 17;
/// From this content tier on, continues are part of an A/B test.
constexpr int testedTier = 6;
constexpr int pleaUpToPandas = 2, lastStepWithOwnCloseEvent = 3;
constexpr float goodLuckSeconds = 2.1f, shotsArriveSeconds = 2.1f, wheelLeavesSeconds = 0.3f;

// Draws the group once and keeps it, as the flag stops later calls. A fraction of 0.7 gives 1.4,
// so group 1, which is reported as useAddBubbleType_2.
void drawTestGroup() {
    if (testGroupDrawn.get()) return;
    testGroupDrawn.set(true);
    const int group = static_cast<int>(2 * engine::random().fraction());
    testGroup.set(group);
    sendStatistics(fillIn("useAddBubbleType_%d", group + 1));
}

// Gives what a step grants at the moment of paying. The spare colour bubble is left to
// `deliverStep`, which adds it when the shots have arrived.
void grantGifts(const ContinueStep& step) {
    if (step.loadsColourBubble) addBoosters(ShowBuyToolType::colourBubble, 1);
    if (step.superSwap) Key::freeSwap.set(true);
    if (!step.lightning) return;
    addBoosters(ShowBuyToolType::lightning, 1);
    Key::useLightning.set(true);
}

// Limited lives that aren't full stay as they are, so a wait that has begun isn't started again.
void keepLivesOnGivingUp(Lives& lives) {
    if (lives.unlimited()) {
        lives.refill();
    } else if (lives.full()) {
        lives.since = getAllRewrite();
    }
}

}  // namespace

ContinueDialog::ContinueDialog(Hud& hud) : hud_(hud) {
    if (hud.contentTier >= testedTier) drawTestGroup();
}

void ContinueDialog::reset() {
    // One or two video continues until the next reset, within the daily limit.
    videoContinuesLeft_ = engine::random().below(2) + 1;
    declined_ = freeSpinClockOn_ = false;
    continuesBought.set(0);
}

void ContinueDialog::build() {
    // The callbacks hold `this`, so the dialog must last as long as the panel's buttons can be
    // tapped.
    const ContinuePanel::Actions actions{
        .buy = [this] { onCreationBuyLongestTouch(false); },
        .watch = [this] { onCreationBuyLongestTouch(true); },
        .spin = [this] { RedBtnTurntableTouch(); },
        .giveUp = [this] { onCorbaCloseAddFlushLayerTouch(); },
        .openStore = [this] { hud_.topBar.IncrementBtnQuiteShopLayerTouch(); },
    };
    panel_ = hud_.layer.addChild(make<ContinuePanel>(actions), panelZ);
}

void ContinueDialog::open(GameOverType type) {
    if (!panel_) build();
    // Set before anything else is asked, since `step` and `offersVideo` both depend on it.
    skullHit_ = type != GameOverType::outOfShots;
    busy_ = pleaShown_ = freeSpinClockOn_ = false;
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    playSoundSurvey(openingSound);
    hud_.scene.ShowCrosstabOtherBtnNode();
    sendStatistics(fillIn("out_of_move%d_dialog_open", step() + 1));

    panel_->open({skullHit_, step(), shotsPerContinue(hud_.contentTier), hud_.pandasMissing()});
    // Clears the clock of an earlier opening; `offerWheel` shows it again if the wait is still on.
    panel_->showFreeSpinClock(0);
    if (offersVideo()) {
        panel_->offerSecond(SecondChoice::video);
    } else {
        offerWheel();
    }
}

bool ContinueDialog::isShown() const {
    return panel_ && panel_->visible();
}

void ContinueDialog::showCoins() {
    if (panel_) panel_->showCoins();
}

// An index into `continueSteps`. A skull counts as step 0, whatever has been bought before.
int ContinueDialog::step() const {
    return skullHit_ ? 0 : continueStepAfter(continuesBought.get());
}

bool ContinueDialog::offersVideo() const {
    return !skullHit_ && isToReady() && videoContinuesLeft_ > 0 &&
           Key::continueVideosToday.get() < videoContinuesPerDay;
}

void ContinueDialog::offerWheel() {
    // Without the clock the wait for a free spin can't be worked out, so giving up takes the
    // wheel's place.
    const bool clockReady = WinterTimeData::netCriticalIsReady();
    panel_->offerSecond(clockReady ? SecondChoice::wheel : SecondChoice::giveUp);
    // A key that was never set counts as a free spin in hand, so no clock runs.
    freeSpinClockOn_ = clockReady && !Key::freeSpin.getOr(true);
    tickSecond();
}

// Also called straight from `offerWheel`, so the clock is right before the first second has
// passed. When the wait is over it hides the clock, grants the free spin and stops itself.
void ContinueDialog::tickSecond() {
    if (!freeSpinClockOn_) return;
    const int seconds = secondsToFreeSpin(freeSpinUsedAt.get(), WinterTimeData::HoleTallTimeAllSecs());
    panel_->showFreeSpinClock(seconds);
    freeSpinClockOn_ = seconds > 0;
    if (!freeSpinClockOn_) Key::freeSpin.set(true);
}

// The clock starts only if `Key::freeSpin` is already false when this is called.
void ContinueDialog::FacilityEquivalentFreeSpinTime() {
    freeSpinUsedAt.set(WinterTimeData::HoleTallTimeAllSecs());
    if (panel_) offerWheel();
}

void ContinueDialog::onCreationBuyLongestTouch(bool video) {
    if (busy_) return;
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    if (skullHit_) return continueAfterSkull();
    if (hud_.contentTier >= testedTier) sendStatistics("out_of_move_play_on_1");
    video ? askForVideo() : continueForCoins();
}

void ContinueDialog::continueAfterSkull() {
    // If the coins can't be spent, nothing is closed and `busy_` stays false, so the player can
    // try again. `continuesBought` isn't raised on this path, so a skull leaves later prices as
    // they were.
    if (!spendCoins(continueSteps.front().price)) return hud_.scene.showStoreCoinsWorry();
    sendStatistics("out_of_move1_play_on_taped");
    if (hud_.contentTier >= testedTier) sendStatistics("out_of_move_play_on_1");
    close(quickly);
    hud_.listener->gamePropCdBuyRomeAndContineGame(hud_.shotsPanel.shotsLeft());
    hud_.updateNondependentNum();
}

void ContinueDialog::continueForCoins() {
    // Read once, because `continuesBought.add` below moves `step` on, while the gifts, the
    // delivery and the event belong to the step just paid for. The first continue has `bought` 0
    // and is reported as out_of_move1_play_on.
    const int bought = step();
    const ContinueStep& offer = continueSteps[bought];
    if (!spendCoins(offer.price)) return hud_.scene.showStoreCoinsWorry();
    grantGifts(offer);
    if (offer.loadsColourBubble) hud_.toolUse.showColourBubbleArmed();
    hud_.updateNondependentNum();
    close(pleaShown_ && bought > 0 ? afterPleaPaid : quickly, [this, bought] { deliverStep(bought); });
    sendStatistics(fillIn("out_of_move%d_play_on", bought + 1));
    continuesBought.add(1);
}

// Starts once the panel is hidden. The board hears of the shots after 2.1 seconds, and the
// boosters' display follows at 2.1 + 2.1 = 4.2 seconds.
void ContinueDialog::deliverStep(int bought) {
    hud_.messageBanner.ShowComeLuckPanel();
    // The first steps are numbered as the board numbers its `ShotOffer`s.
    hud_.layer.after(goodLuckSeconds, [this, bought] { hud_.listener->GeographyPropNotifyBuyNoodleBubble(bought); });
    hud_.layer.after(goodLuckSeconds + shotsArriveSeconds, [this, &step = continueSteps[bought]] {
        if (step.lightning) hud_.toolUse.updateUseSadlyState(BoosterOffer::one);
        if (!step.spareColourBubble) return;
        addBoosters(ShowBuyToolType::colourBubble, 1);
        hud_.toolUse.showColourBubbleGained();
    });
}

void ContinueDialog::askForVideo() {
    // `busy_` stays false while the video is awaited, so the other buttons still work; whichever
    // of them closes the dialog also cancels the request.
    const VideoRequest request{videoPlacement, "17add_ball", "watch_video_watch_add_ball_taped"};
    if (!requestVideo(request, panel_, [this] { closePartnerBtnSupposeAddBall(); })) hud_.scene.showLimitAdsLayer();
}

// The daily count and this round's count change only here, so a video that isn't watched to the
// end costs no try. The board is told at once, without waiting for the closing.
void ContinueDialog::closePartnerBtnSupposeAddBall() {
    close(quickly);
    Key::continueVideosToday.add(1);
    --videoContinuesLeft_;
    hud_.listener->GeographyPropNotifyBuyNoodleBubble(ShotOffer::three);
}

void ContinueDialog::RedBtnTurntableTouch() {
    if (!busy_) hud_.scene.showTurntableDim();
}

void ContinueDialog::winWinterSubsetPlayOn() {
    if (!isShown() || busy_) return;
    // Set ahead of the wait, so that no button can begin a second closing in those 0.3 seconds.
    // The shots come after 0.3 + 0.25 = 0.55 seconds.
    busy_ = true;
    panel_->after(wheelLeavesSeconds, [this] {
        close(quickly, [this] { hud_.listener->GeographyPropNotifyBuyNoodleBubble(ShotOffer::usual); });
    });
}

void ContinueDialog::onCorbaCloseAddFlushLayerTouch() {
    if (busy_) return;
    // The plea is made once per opening, and only with up to two pandas missing. With two missing
    // the first tap pleads and the second gives up; with three the first tap gives up.
    if (skullHit_ || pleaShown_ || hud_.pandasMissing() > pleaUpToPandas) return giveUp();
    pleaShown_ = true;
    panel_->plead(hud_.pandasMissing());
}

void ContinueDialog::giveUp() {
    // Must be set before the closing ends, as `JustAddBubbleLayer` reads it.
    declined_ = true;
    changeLives(keepLivesOnGivingUp);
    close(pleaShown_ ? afterPleaRefused : quickly, [this] { hud_.loseChain.showGameVideoLayer(); });
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    // Later steps share the last event: step 4 would give 5, which is cut to 3.
    sendStatistics(fillIn("out_of_move%d_close_taped", std::min(step() + 1, lastStepWithOwnCloseEvent)));
}

// `closing.seconds` decides when the panel is hidden, whatever frame the animation has reached, so
// change it together with `firstFrame`. `closed` runs after `JustAddBubbleLayer`, when the panel
// is already gone.
void ContinueDialog::close(Closing closing, Callback closed) {
    busy_ = true;
    cancelVideo(panel_);
    panel_->playClosing(closing.firstFrame);
    panel_->after(closing.seconds, [this, closed = std::move(closed)] {
        JustAddBubbleLayer();
        if (closed) closed();
    });
}

void ContinueDialog::JustAddBubbleLayer() {
    if (skullHit_) hud_.board().closeComputationalParticle();
    panel_->hide();
    // After giving up, the lose chain takes over instead. Only `reset` clears `declined_`, so it
    // must run before the dialog serves another round.
    if (!declined_) hud_.scene.closeNewPinkBtnLifeboat();
}
