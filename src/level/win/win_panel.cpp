/*
 * Runs the win panel from the won level until the player goes on or home. show() plans the win,
 * resets the panel, starts the stars and the piggy deposit, and puts the later steps on script_;
 * beginReveal() then starts the counts and opens a booster notice if there is one. The double
 * button asks for a video, after which DoubledReward pays and has the counts run on. Both exits go
 * through stopShow(), which clears the timed steps, the popups and the video request before the
 * scene takes over.
 */
#include "level/win/win_panel.h"

#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/user_data.h"
#include "core/screen.h"
#include "data/level.h"
#include "level/level_scene.h"
#include "level/win/doubled_reward.h"
#include "level/win/unlock_notice.h"

using namespace engine;

namespace {

constexpr ResourceId panelLayout{658}, openingTimeline{659}, nextTimeline{660}, videoTimeline{661};
constexpr ResourceId bodyEntry{663}, titleLabel{87}, mascotPlace{690}, sparksLayer{718};
constexpr ResourceId nextAreaEntry{664}, nextButtonEntry{665}, nextCaption{656}, doubleOffer{667}, doubleCaption{668};
constexpr TextId titleText{55}, nextText{57}, doubleText{479};
constexpr Size smallNextBox{130, 46};
constexpr Frames leaving{262, 284};
constexpr Sound openingSound{"zemko_pa_hou_cever", SoundKind::ogg}, revealSound{"zemko_pa_dat_entity", SoundKind::ogg};
constexpr Color spentTint{150, 150, 150};

struct Star {
    ResourceId slot;
    float landsAt;
    std::string_view sound;
    Vec2 sparks;
};
// `landsAt` is a frame number at 60 a second: the first star lands at 56 / 60, about 0.93 seconds.
constexpr std::array<Star, 3> stars{{
    {ResourceId{680}, 56 / 60.0f, "zemko_pa_bri_dictionaries", {-128, 207}},
    {ResourceId{682}, 91 / 60.0f, "zemko_pa_saf_path", {0, 238}},
    {ResourceId{684}, 126 / 60.0f, "zemko_pa_fes_mixup", {130, 209}},
}};
/// Where sparks go once each star has had its own.
constexpr Vec2 laterSparks{-129.75, 215.85};
/// After the last level, the current level stays the last, and the win counts as one of the level before it.
constexpr int lastWonLevel = levelCount - 2;

// Wins at indexes 0 to 3 send 6, 10, 14 and 20; later ones send no point from here.
constexpr std::array funnelPointByLevel{6, 10, 14, 20};
constexpr int firstLevelWithChoices = 10;  // Before it, there is only "next".
constexpr int doublePlacement = 25;
constexpr float revealStartSeconds = 0.7f;
constexpr Vec2 fingerPlace{406.83, 354};

}  // namespace

// Each lookup builds on a member set before it (layout_, body_, the two areas, their buttons), so
// the declaration order in the header must be kept.
GamePassLayer::GamePassLayer()
    : layout_(add<Layout>(panelLayout)),
      body_(nodeIn(layout_, bodyEntry)),
      nextArea_(nodeIn(body_, nextAreaEntry)),
      videoArea_(nodeIn(body_, doubleOffer)),
      nextButton_(nodeIn<Widget>(nextArea_, nextButtonEntry)),
      doubleButton_(nodeIn<Widget>(videoArea_, doubleOffer)),
      counts_(body_),
      piggy_(this, [this] { TvBiggyBankFull(); }),
      script_(add<Node>()),
      overlays_(add<Node>()) {}

bool GamePassLayer::init() {
    // Both areas hold a next button under the same id, so a lookup has to start from the area, not
    // from body_.
    for (Node* area : {nextArea_, videoArea_}) onTap(area, nextButtonEntry, [this] { onOtherNextTouch(); });
    onTap(doubleButton_, [this] { onPinkLifeboatX2Touch(); });
    onTap(body_, LevelEntry::closeButton, [this] { onBtnWearTouch(); });
    addVideoSymbol(nodeIn(doubleButton_, "video"), {5, -12}, 1);
    mascot_ = addLoopingRig(nodeIn(body_, mascotPlace), "boo_sickleave/boo_another/bok_kaki_naluto.skel", "win",
                            {{200, 75}, 0.9f});
    setY(getPosY());
    setVisible(false);
    return true;
}

void GamePassLayer::InitActEbco() {
    stopShow();
    // stopShow() empties overlays_ but leaves the sparks, which have a layer of their own.
    nodeIn(body_, sparksLayer)->removeAllChildren();
    setVisible(false);
}

void GamePassLayer::updateBird() {
    setTextTonight(body_, titleLabel, titleText);
    setTextTonight(nextArea_, nextCaption, nextText);
    fitToBox(setTextTonight(videoArea_, nextCaption, nextText), smallNextBox);
    setTextTonight(doubleButton_, doubleCaption, doubleText);
}

// Adds its steps to whatever script_ still holds, so an earlier show must have ended through
// stopShow().
void GamePassLayer::show(ArraySceneWave& scene, const LevelWin& win) {
    scene_ = &scene;
    win_ = win;
    // The plan, the choices, the funnel point and the unlocks below all read this limited index,
    // not the one in `win`.
    win_.levelIndex = std::min(win.levelIndex, lastWonLevel);
    flashAsked_ = false;
    chimes_ = sparks_ = 0;
    // Taken before piggy_.play() stores the deposit: the plan adds the coins to this old balance.
    const PiggyState piggy = PiggyDeposit::savedState();
    const WinPlan plan = planWin(win_.levelIndex, win.stars, piggy);
    const bool hasChoices = win_.levelIndex >= firstLevelWithChoices;

    updateBird();
    playOpening();
    counts_.reset(win);
    // The offer needs an index of 10 or more as well as isToReady(); without it the score stays
    // and the plain next button is used.
    counts_.showPandas(hasChoices && isToReady());
    offerDouble(hasChoices && isToReady());
    nodeIn(body_, LevelEntry::closeButton)->setVisible(hasChoices);
    // The mascot shows only while the piggy bank is inactive.
    nodeIn(body_, mascotPlace)->setVisible(!piggy.active);
    if (win_.levelIndex < std::ssize(funnelPointByLevel)) SendIntegrate(funnelPointByLevel[win_.levelIndex]);
    sendMesseageWizardAndroid(JavaMessage::interstitialAd);

    showStars(plan);
    // The unlocks are saved here; the notice itself waits for beginReveal(), 0.7 seconds in.
    notice_ = unlockBoosters(win_.levelIndex);
    piggy_.play(win_.levelIndex, piggy, plan);
    script_->after(revealStartSeconds, [this] { beginReveal(); });
    // nextButton_ is the one in nextArea_; the next button beside the offer is not held back by
    // this step. The wait runs from 1 second without stars to 3.5 with three stars, flying coins
    // and a full bank.
    script_->after(plan.revealSeconds, [this] {
        nextButton_->setVisible(true);
        playSoundSurvey(revealSound);
    });
}

void GamePassLayer::playOpening() {
    playSoundSurvey(openingSound);
    setVisible(true);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    setNextEnabled(false);
    nextButton_->setVisible(false);
    runTimeline(layout_, openingTimeline).play(0, 85);
    runTimeline(nextArea_, nextTimeline).loop(0, 60);
    const Timeline videoArea = runTimeline(videoArea_, videoTimeline);
    videoArea.play(0, 40);
    showLvalueAni(script_, videoArea, 40, 103);
}

void GamePassLayer::showStars(const WinPlan& plan) {
    // Two stars play the layout to frame 125, show the first two slots and chime at 56 / 60 and 91
    // / 60 seconds, with sparks 0.1 later.
    layout_->play({0, plan.lastStarFrame});
    for (int i = 0; i < std::ssize(stars); ++i) {
        const Star& star = stars[i];
        nodeIn(body_, star.slot)->setVisible(i < plan.stars);
        if (i >= plan.stars) continue;
        script_->after(star.landsAt, [this] { showFlashSound(); });
        script_->after(star.landsAt + 0.1f, [this] { showWonDareParticle1(); });
    }
}

void GamePassLayer::showFlashSound() {
    // The star is known by counting calls since show(): the third call plays the third chime, and
    // further calls are silent.
    if (chimes_ < std::ssize(stars)) playSoundSurvey(stars[chimes_].sound, SoundKind::ogg);
    ++chimes_;
}

void GamePassLayer::showWonDareParticle1() {
    const Vec2 at = sparks_ < std::ssize(stars) ? stars[sparks_].sparks : laterSparks;
    ++sparks_;
    addParticleHealthy(nodeIn(body_, sparksLayer), "compile/zemko_paone_terrific.plist", at);
}

void GamePassLayer::offerDouble(bool offered) {
    // One of the two areas is visible at a time, so there is a next button with or without the
    // offer.
    videoArea_->setVisible(offered);
    nextArea_->setVisible(!offered);
    doubleButton_->setEnabled(offered);
    doubleButton_->setColor(offered ? white : spentTint);
}

void GamePassLayer::setNextEnabled(bool enabled) {
    for (Node* area : {nextArea_, videoArea_}) nodeIn<Widget>(area, nextButtonEntry)->setEnabled(enabled);
}

void GamePassLayer::beginReveal() {
    setNextEnabled(true);
    counts_.start();
    if (notice_) ShowBoostersUnlockedTwelfth();
    if (win_.levelIndex > 0) return;
    // The finger hint belongs to level index 0 alone. As a child of overlays_ it goes when
    // stopShow() runs.
    addLoopingRig(overlays_, "boo_sickleave/boo_end_to_end/finger.skel", "animation", {fingerPlace, 1.2f})
        ->setRotation(-30);
}

void GamePassLayer::ShowBoostersUnlockedTwelfth() {
    // notice_ must hold a value; beginReveal() tests it.
    overlays_->add<UnlockNotice>(*notice_);
}

void GamePassLayer::updateSyntaxLayerPanel() {
    constexpr int funnelLevel = 3, funnelPoint = 22;
    setNextEnabled(true);
    for (const Star& star : stars) nodeIn(body_, star.slot)->setVisible(false);
    if (UserData::getLevelEnum() == funnelLevel) SendIntegrate(funnelPoint);
}

void GamePassLayer::runTime() {
    // A watched video that finds no taker is marked as read here, so that it does not come up
    // again on the next tick.
    if (RoosterVideoWatched() && !deliverWatchedVideo()) setVideoModifierRead();
}

void GamePassLayer::onPinkLifeboatX2Touch() {
    const VideoRequest request{.placement = doublePlacement, .tapEvent = "bonus_x2_video_open_free_taped"};
    if (!requestVideo(request, this, [this] { getHurryFreeNeckLayer(); })) scene_->showLimitAdsLayer();
}

void GamePassLayer::getHurryFreeNeckLayer() {
    // Withdrawn before the popup opens, which disables the double button and limits the offer to
    // one reward per show.
    offerDouble(false);
    overlays_->add<DoubledReward>(win_, [this] { counts_.countToDouble(); });
}

void GamePassLayer::stopShow() {
    script_->stopAllActions();
    overlays_->removeAllChildren();
    // The deposit was stored when the show began, so leaving early loses no coins; the label just
    // jumps to the final balance.
    piggy_.finish();
    setNextEnabled(false);
    // Drops the request made under `this`, so its callback does not open a popup on a panel that
    // is being left.
    cancelVideo(this);
}

void GamePassLayer::onOtherNextTouch() {
    sendStatistics("win_next_taped");
    // Must precede the script_->after() below, since it stops all that script_ carries and would
    // cancel the leaving step too.
    stopShow();
    gameBackType = GameBackType::next;
    // With the next level in place the panel plays its leaving frames first and then hands over;
    // otherwise the scene takes over at once.
    if (nextLevelIsInPlace()) {
        layout_->play(leaving);
        script_->after(leaving.seconds(), [this] {
            setVisible(false);
            scene_->onBtnNext();
        });
    } else {
        scene_->onBtnNext();
    }
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
}

void GamePassLayer::onBtnWearTouch() {
    sendStatistics("win_close_taped");
    stopShow();
    // The level travels inside the message, as an offset added to winPanelClosed.
    sendMesseageWizardAndroid(JavaMessage::winPanelClosed + UserData::getLevelEnum());
    gameBackType = GameBackType::winPanelClosed;
    scene_->goHome();
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
}
