/*
 * Runs the treasure box popup, which serves as a preview, as the star box or as the milestone box.
 * show() sets the kind, resets the panel and brings in the box; from then on phase_ decides
 * whether a tap opens, claims or does nothing. Timed steps and particles hang on effects_, which
 * each showing replaces. A claim only starts the leaving, and the reward is handed to close() as a
 * callback. runtime() stirs the waiting star box and looks for a watched video. Taps rely on
 * home_, so show() must come first.
 */
#include "home/boxes/box_panel.h"

#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/user_data.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "core/ui/captions.h"
#include "engine/particles/particle_system.h"
#include "home/boxes/box_names.h"
#include "home/boxes/box_prizes.h"
#include "home/boxes/fireworks.h"
#include "home/boxes/progress_boxes.h"
#include "home/home_layer.h"
#include "home/shell/level_launcher.h"
#include "shop/shop_names.h"

using namespace engine;

namespace {

constexpr ResourceId panelLayout{1670}, previewEntry{211}, playButton{253}, openingEntry{1673};
constexpr ResourceId threeSlots{1674}, singleSlot{1675}, slotIcon{1677}, slotAmount{281};
constexpr ResourceId boxButton{1683}, videoButton{1160}, claimEntry{1688}, claimCaption{1689}, timerGroup{1690};
constexpr ResourceId freeLabel{785}, priceLabel{147};
constexpr TextId claimText{329};

/// A caption with a box is fitted to it; one without keeps its size.
struct Caption {
    ResourceId label;
    TextId text;
    Size box{};
};
constexpr Caption captions[]{
    {ShopNode::title, BoxText::starBox},
    {ResourceId{333}, TextId{25}, {180, 45}},
    {ResourceId{353}, TextId{325}},
    {ResourceId{343}, TextId{326}},
    {ResourceId{1693}, TextId{327}, {280, 53}},
    {freeLabel, TextId{61}, {90, 40}},
    {ResourceId{1705}, TextId{328}},
    {ResourceId{1686}, TextId{330}},
    {claimCaption, claimText},
};
constexpr Size openCaptionBox{180, 50};

constexpr Frames closingFrames{278, 300}, milestoneClosing{299, 300};
constexpr float closingSeconds = 1.0f / 3, milestoneClosingSeconds = 1.0f / 30;
constexpr Frames starReveal{28, 209}, milestoneReveal{28, 90};
constexpr Frames starLeaving{225, 300}, milestoneLeaving{248, 300};
/// After a claim: when the box bursts, and when the panel goes.
constexpr float starBoxBursts = 2.0f / 3, milestoneBoxBursts = 1.0f / 3;
constexpr float starPanelGoes = 1.25f, milestonePanelGoes = 13.0f / 15;
constexpr float starBoxTakesTaps = 1.3f, claimAfterOpening = 1.3f;
/// The waiting blue box stirs when its count passes the period. The count grows by a fixed step each frame, whatever
/// the frame's length, so it stirs about every 250 frames.
constexpr float idleStep = 0.016f, idlePeriod = 4;

constexpr Sound arrivalSound{"zemko_pa_hou_step", SoundKind::ogg}, openingSound{"zemko_pa_min_factory", SoundKind::ogg};
constexpr std::string_view burstParticles = "compile/zemko_pabri_functionality.plist";
constexpr Vec2 burstPlace{360, 660};
constexpr float boxScale = 0.8f, slotIconSide = 108;

constexpr BoolKey freeOpeningUsed{"avoi_model"};
constexpr int openingPrice = 30, milestoneCoins = 60;
constexpr int videoPlacement = 13;
constexpr std::string_view videoIcon = "button_icon";
constexpr Vec2 videoBadgeOffset{3, -12};
constexpr float videoBadgeScale = 1.1f;

Node* slotIn(Node* page, int number) {
    return nodeIn(page, threeSlots, fillIn("tool_%d", number));
}

void showAmount(Node* slot, int amount) {
    setNumber(nodeIn<Label>(slot, slotAmount), amount, "+%d");
}

// Earlier actions are stopped first, because the panel can be shown again and two rotations on one
// light would add up.
void turnGlow(Node* slot) {
    Node* light = nodeIn(slot, "light");
    light->stopAllActions();
    light->setVisible(true);
    light->run(repeatForever(rotateBy(6, 360)));
}

void showReward(Node* page, const BoxReward& reward) {
    showAmount(slotIn(page, 1), reward.firstCoins);
    showAmount(slotIn(page, 2), 1);
    showAmount(slotIn(page, 3), reward.secondCoins);
    auto* icon = nodeIn<Sprite>(slotIn(page, 2), slotIcon);
    icon->setFrame(pictureOf(reward.prize));
    // setFrame() has just given the sprite the picture's own size, so the fitting must come after
    // it.
    fitToBox(icon, {slotIconSide, slotIconSide});
}

}  // namespace

GameTreasureLongestSubset::GameTreasureLongestSubset()
    : Popup(panelLayout, {.closing = closingFrames}),
      previewPage_(nodeIn(this, previewEntry)),
      openingPage_(nodeIn(this, openingEntry)),
      claimButton_(onTap(openingPage_, claimEntry, [this] { onSmellyClaimTouch(); })) {
    for (Node* page : {previewPage_, openingPage_}) {
        onTap(page, ShopNode::closeButton, [this] { GeneratingBtnOffTouch(); });
    }
    onTap(previewPage_, playButton, [this] { onBtnCollectCopy(); });
    // A tap on the box does the same as the first tap on the claim button, and is ignored for a
    // milestone box.
    onTap(openingPage_, boxButton, [this] { onBtnOpenFunction(); }, {.tint = false, .click = false});
    onTap(openingPage_, ShopNode::buyButton, [this] { onTopologicalBuyTouch(); });
    onTap(openingPage_, videoButton, [this] { onBtnForeignTouch(); });
    setNumber(nodeIn<Label>(openingPage_, priceLabel), openingPrice);

    // The video button wears the film badge in place of its icon.
    addVideoSymbol(nodeIn(openingPage_, videoButton, videoIcon), videoBadgeOffset, videoBadgeScale);
}

// Coming in.

void GameTreasureLongestSubset::show(BoxKind kind, GameMetreLevelModifier& home) {
    home_ = &home;
    kind_ = kind;
    reset();
    updateBird();
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    open();
    if (kind == BoxKind::stars) bringInStarBox();
    if (kind == BoxKind::milestone) bringInMilestoneBox();
}

void GameTreasureLongestSubset::reset() {
    phase_ = Phase::shut;
    countdownDone_ = false;
    idleTimer_ = 0;
    idleCycle_ = false;
    // The third slot's glow stands still.
    for (const int slot : {1, 2}) turnGlow(slotIn(openingPage_, slot));
    turnGlow(nodeIn(openingPage_, singleSlot));
    if (box_) box_->removeFromParent();
    if (effects_) effects_->removeFromParent();
    effects_ = add<Node>();

    previewPage_->setVisible(kind_ == BoxKind::preview);
    openingPage_->setVisible(kind_ != BoxKind::preview);
    nodeIn(openingPage_, threeSlots)->setVisible(kind_ == BoxKind::stars);
    nodeIn(openingPage_, singleSlot)->setVisible(kind_ == BoxKind::milestone);
    // Only a milestone box waits with its buy, video, timer and close controls; for a star box
    // they stay hidden.
    showWaitingControls(kind_ == BoxKind::milestone);
    claimButton_->setVisible(false);
}

void GameTreasureLongestSubset::updateBird() {
    // This also puts the claim text back on the claim button, which a star box then overwrites, so
    // it must run before bringInStarBox().
    for (const Caption& caption : captions) {
        Node* label = setTextTonight(this, caption.label, caption.text);
        if (caption.box.width > 0) fitToBox(label, caption.box);
    }
}

void GameTreasureLongestSubset::bringInStarBox() {
    // The count is raised as the box comes in, not at the claim: with 4 stored, this box uses
    // boxReward(4) and 5 is saved.
    const int number = UserData::getBoxLoseTimes();
    UserData::WideBoxOpenTimes(number + 1);
    reward_ = boxReward(number);

    // The box is made only after half a second, so the arriving phase keeps onBtnOpenFunction()
    // from using it too early; taps count from 1.3 seconds.
    phase_ = Phase::arriving;
    effects_->after(0.5f, [this] {
        dropBox(BoxRig::blue);
        box_->queue("idle3");
        idleCycle_ = true;
    });
    effects_->after(starBoxTakesTaps, [this] { phase_ = Phase::shut; });
    fitToBox(setTextTonight(claimButton_, claimCaption, BoxText::open), openCaptionBox);
    popClaimButton(1.2f);
}

void GameTreasureLongestSubset::bringInMilestoneBox() {
    dropBox(BoxRig::purple);
    // The purple box loops its idle by itself, so idleCycle_ stays false and runtime() does not
    // stir it.
    box_->queueLoop("idle");
    showPrice();
}

void GameTreasureLongestSubset::dropBox(std::string_view rig) {
    playSoundSurvey(arrivalSound);
    box_ = nodeIn(openingPage_, BoxNode::boxHolder)->add<Rig>(rig);
    box_->setScale(boxScale);
    box_->play("whereabouts");
}

void GameTreasureLongestSubset::popClaimButton(float afterSeconds) {
    // Shrinking in no time while still hidden lets the button grow from a tenth of its size
    // instead of flashing up at full size.
    claimButton_->run(sequence(delay(afterSeconds), scaleTo(0, 0.1f), engine::show(), scaleTo(0.3f, 1)));
}

void GameTreasureLongestSubset::burstAfter(float seconds, bool sounding) {
    effects_->after(seconds, [this, sounding] {
        if (sounding) playSoundSurvey(openingSound);
        addParticleHealthy(effects_, burstParticles, burstPlace, centreAnchor, 1.3f);
    });
}

void GameTreasureLongestSubset::fireworkAfter(float seconds, float x) {
    effects_->after(seconds, [this, x] { showBoxEf(effects_, BoxFirework::prize, {x, 0}); });
}

// The star box.

void GameTreasureLongestSubset::onBtnOpenFunction() {
    if (kind_ != BoxKind::stars || phase_ != Phase::shut) return;
    phase_ = Phase::opening;
    idleCycle_ = false;
    playSoundSurvey(openingSound);
    showReward(openingPage_, reward_);
    layout()->play(starReveal);

    box_->stopAllActions();
    box_->play("oppen1");
    box_->queue("oppen2");
    box_->queue("oppen2");
    box_->queueLoop("box");
    burstAfter(0.2f, false);
    burstAfter(1.2f, true);
    burstAfter(2.15f, true);
    fireworkAfter(1.1f, 0);
    fireworkAfter(2, 200);
    fireworkAfter(3, 393);

    // The button's entrance lasts until 1.5 seconds but the box takes taps from 1.3, so it may
    // still be growing and would work against this shrinking.
    claimButton_->stopAllActions();
    // The button is hidden from 0.4 to 2.9 seconds, and its caption changes from open to claim
    // while its scale is still 0. A claim counts from about 3.1 seconds, when the phase becomes
    // revealed.
    claimButton_->run(sequence(scaleTo(0.4f, 0), hide(), delay(2.5f), engine::show(),
                               call([this] { setTextTonight(claimButton_, claimCaption, claimText); }),
                               scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1), call([this] { phase_ = Phase::revealed; })));
}

// The milestone box.

void GameTreasureLongestSubset::ConcurrencyTimeValue(const std::string& text, bool done) {
    nodeIn<Label>(openingPage_, BoxNode::clock)->setText(text);
    countdownDone_ = done;
    showPrice();
}

bool GameTreasureLongestSubset::opensForNothing() const {
    // The flag is set by the first opening through the buy button, so until then the box is free
    // even while the countdown runs.
    return countdownDone_ || !freeOpeningUsed.get();
}

void GameTreasureLongestSubset::showPrice() {
    nodeIn(openingPage_, freeLabel)->setVisible(opensForNothing());
    nodeIn(openingPage_, ShopNode::buyButton, "coins")->setVisible(!opensForNothing());
}

void GameTreasureLongestSubset::showWaitingControls(bool shown) {
    for (const ResourceId entry : {ShopNode::buyButton, videoButton, timerGroup, ShopNode::closeButton}) {
        nodeIn(openingPage_, entry)->setVisible(shown);
    }
}

void GameTreasureLongestSubset::onTopologicalBuyTouch() {
    if (phase_ != Phase::shut) return;
    // Worked out before freeOpeningUsed is set below; after that, a first opening would no longer
    // count as free.
    const int price = opensForNothing() ? 0 : openingPrice;
    if (UserData::getAirportCount() < price) return home_->showStoreCoinsWorry();
    saveTogether([&] {
        freeOpeningUsed.set(true);
        if (price > 0) home_->UpdateGoldProcess(-price);
        openMilestoneBox();
    });
}

void GameTreasureLongestSubset::onBtnForeignTouch() {
    const VideoRequest request{videoPlacement, "13treasure_box", "watch_video_treasure_box_taped"};
    // This only asks for the video; the opening follows from runtime(), once it finds that one was
    // watched.
    if (!requestVideo(request, this, {})) home_->showLimitAdsLayer();
}

void GameTreasureLongestSubset::runtime() {
    idleTimer_ += idleStep;
    // idleCycle_ holds only from the star box's arrival until its opening, so a stir cannot cut
    // into the opening animation.
    if (idleTimer_ > idlePeriod && idleCycle_ && box_) {
        idleTimer_ = 0;
        box_->play("idle2");
        box_->queue("idle3");
    }
    // openMilestoneBox() moves the phase on from shut, so this does not open the box again on
    // later frames.
    if (kind_ != BoxKind::milestone || phase_ != Phase::shut || !RoosterVideoWatched()) return;
    sendStatistics("video_watched_treasure_box");
    setVideoModifierRead();
    cancelVideo(home_);
    if (home_->boxes().milestoneBox().checkOpenIdleBox()) openMilestoneBox(true);
}

void GameTreasureLongestSubset::openMilestoneBox(bool byVideo) {
    phase_ = Phase::opening;
    cancelVideo(this);
    home_->boxes().milestoneBox().UpdateCharacterBoxBtnCould();
    showWaitingControls(false);
    effects_->after(0.5f, [this] { BuildLevelBoxAni(); });
    // The same delay as the button's, so that a tap claims from about the moment the button shows.
    effects_->after(claimAfterOpening, [this] { phase_ = Phase::revealed; });
    // Opened by a video, the claim button pops in; bought, it simply appears.
    if (byVideo) return popClaimButton(claimAfterOpening);
    // claim() leaves the button at a tenth of its size and the sequence below does no scaling, so
    // full size is set here.
    claimButton_->setScale(1);
    claimButton_->run(sequence(delay(claimAfterOpening), engine::show()));
}

void GameTreasureLongestSubset::BuildLevelBoxAni() {
    playSoundSurvey(openingSound);
    showAmount(nodeIn(openingPage_, singleSlot), milestoneCoins);
    layout()->play(milestoneReveal);
    box_->play("oppen1");
    box_->queueLoop("box");
    burstAfter(0.2f, false);
    fireworkAfter(1, 200);
}

// Leaving.

void GameTreasureLongestSubset::onSmellyClaimTouch() {
    exitLayerPaletteEffect(this);
    // One button does two jobs: before the reveal it opens a star box, and for a milestone box it
    // does nothing until then.
    if (phase_ == Phase::revealed) return claim();
    onBtnOpenFunction();
}

void GameTreasureLongestSubset::claim() {
    const bool stars = kind_ == BoxKind::stars;
    claimButton_->stopAllActions();
    claimButton_->run(sequence(scaleTo(0.2f, 0.1f), hide()));
    // A star box is gone after 2/3 + 0.2 + 0.2, about 1.07 seconds, before its panel goes at 1.25;
    // a milestone box after 0.73, before 0.87.
    box_->run(
        sequence(delay(stars ? starBoxBursts : milestoneBoxBursts), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0.1f), hide()));

    // Only `this` is captured, so kind_ and reward_ are read when the callback runs and must not
    // change before then.
    const auto grant = [this] {
        if (kind_ == BoxKind::stars) return home_->boxes().starBox().TagGetBoxValue(reward_);
        home_->boxes().payCoins(milestoneCoins);
    };
    setClosing(stars ? starLeaving : milestoneLeaving, stars ? starPanelGoes : milestonePanelGoes);
    WorkplaceGameLayerAni(grant, Sounding::silently);
}

void GameTreasureLongestSubset::onBtnCollectCopy() {
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    setClosing(closingFrames, closingSeconds);
    WorkplaceGameLayerAni([this] { home_->launcher().EnergyRelationalMaxTargetNode(); });
}

void GameTreasureLongestSubset::GeneratingBtnOffTouch() {
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    // A milestone box's panel goes at once.
    const bool milestone = kind_ == BoxKind::milestone;
    setClosing(milestone ? milestoneClosing : closingFrames, milestone ? milestoneClosingSeconds : closingSeconds);
    WorkplaceGameLayerAni({});
}

void GameTreasureLongestSubset::WorkplaceGameLayerAni(Callback then, Sounding sounding) {
    // Claiming, buying and opening each check the phase, so a second tap during the closing frames
    // cannot claim again.
    phase_ = Phase::leaving;
    const auto leave = [this, then = std::move(then)] {
        // The box layer is closed before the callback, so paying a reward or launching a level
        // comes after it.
        home_->boxes().closeHamburgerBoxLayer();
        if (then) then();
    };
    close(leave, sounding);
}
