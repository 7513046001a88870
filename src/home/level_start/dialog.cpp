/*
 * Runs the level-start dialog, from filling it for a level to leaving for that level. `show`
 * resets the per-level choices, fills the booster row and opens the popup, and a short delayed
 * step then adds guides and idle motion. Play can start at once, or after a video that brings a
 * gift or two more bubbles; the choice travels to the level through stored keys. The row, the
 * guide, the booster video and the spare offers share one panel and call on each other. Closing
 * cancels the delayed step and tells the home layer when the animation is over.
 */
#include "home/level_start/dialog.h"
#include "engine/text/language.h"

#include "app/transition_scene.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "core/ui/builders.h"
#include "core/ui/captions.h"
#include "data/hard_levels.h"
#include "data/level_table.h"
#include "home/home_layer.h"
#include "home/level_start/departure.h"
#include "home/level_start/keys.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId dialogLayout{913};
constexpr PopupStyle dialogStyle{.opening = {0, 65}, .idle = Frames{65, 215}, .closing = {262, 284}};
constexpr ResourceId panelEntry{925}, closeButton{45};
constexpr ResourceId titleLabel{421}, numberLabel{1018}, chooseLabel{1019}, dailyLabel{1021};
constexpr ResourceId playBox{928}, videoBox{930}, playButton{470}, buttonLabel{933};
constexpr ResourceId giftVideoButton{932}, twoBubblesButton{934}, twoBubblesLabel{935};
constexpr ResourceId hintBox{1022}, boxHint{1024};
constexpr ResourceId boosterTray{723}, blueCub{1031};
constexpr int firstLevelWithBlueCub = 12;
constexpr ResourceId videoBoxTimeline{915};
constexpr Frames videoBoxLoop{0, 63};
constexpr float playBoxY = -55;

/// The seats that are not boosters of the row, each a container holding a button of its name, with the timeline
/// that sways it while it takes taps.
struct OtherSeat {
    ResourceId seat;
    ResourceId idle;
};
constexpr std::array<OtherSeat, 2> otherSeats{{
    {ResourceId{956}, ResourceId{916}},  // the booster video
    {ResourceId{944}, ResourceId{922}},  // the super sight, never offered
}};
constexpr Frames seatIdle{65, 203};

constexpr std::string_view hintRig = "boo_sickleave/due_cuit/bok_kaki_xilin1.skel";
constexpr Vec2 hintBuiltAt{-30, -65}, hintShownAt{0, -100};
constexpr float hintBuiltScale = 0.85f, hintShownScale = 1.2f;

constexpr std::string_view videoBadgePlace = "button_icon";
constexpr Vec2 videoBadgeOffset{0, -12};
constexpr float giftVideoBadgeScale = 0.9f, twoBubblesBadgeScale = 1;

/// The frame grows a little when the video buttons stand below the boosters.
constexpr std::array frames{ResourceId{132}, ResourceId{937}};
constexpr std::string_view framePicture = "frame_picture";
constexpr Size frameWithVideos{673, 939}, frameWithoutVideos{673, 909};

/// Where the title and the number stand, by the number of digits of the level number.
struct TitlePlace {
    float title;
    float number;
};
// Entries for one, two, and three or more digits: the more digits, the further both move to the
// left.
constexpr std::array<TitlePlace, 3> titlePlaces{{{-21.08f, 82.29f}, {-29.08f, 74.29f}, {-36.08f, 67.29f}}};
constexpr float titleY = 505;

constexpr TextId levelCaption{8}, playCaption{13}, chooseCaption{232}, giftVideoCaption{472}, twoBubblesCaption{478},
    boxHintCaption{480};
constexpr Size titleBox{200, 59};
constexpr float titleGap = 6;

constexpr int firstBoxLevel = 10;
constexpr int firstLevelWithVideos = 20;
constexpr int giftVideoPlacement = 22, twoBubblesPlacement = 20;
constexpr int videoGift = -1;

// The tag lets `LessonGameValueLayerAni` cancel the delayed step if the dialog closes before it
// has run.
constexpr float lateSeconds = 1.0f / 3;
constexpr int lateTag = 1;

// Level indexes count from 0, so these are the levels titled 1 and 4. It reports at each opening
// of the dialog on them, not only the first.
void reportFunnel(int levelIndex) {
    if (levelIndex == 0) SendIntegrate(3);
    if (levelIndex == 3) SendIntegrate(17);
}

}  // namespace

// The row's hooks use `guide_` and `home()`, which are not ready while the row is being built.
// They run only on taps, when the dialog is complete and stands in the home layer.
GameCreationLayer::GameCreationLayer()
    : Popup(dialogLayout, dialogStyle),
      panel_(nodeIn(this, panelEntry, panelEntry)),
      row_(panel_, {.guideTakesTap = [this](ShowBuyToolType kind) { return guide_.takesTap(kind); },
                    .sell = [this](ShowBuyToolType kind) { home().YoursBuyToolKeyPanel(kind); }}),
      boosterVideo_(panel_, row_),
      guide_(this, panel_, row_),
      hardFrame_(panel_),
      spareOffers_(panel_, row_, guide_) {
    bindButtons();
    hint_ = nodeIn(panel_, hintBox)->add<Rig>(hintRig);
    hint_->setPosition(hintBuiltAt);
    hint_->setScale(hintBuiltScale);
    hint_->loop("play");
    addVideoSymbol(nodeIn(panel_, videoBox, giftVideoButton, videoBadgePlace), videoBadgeOffset, giftVideoBadgeScale);
    addVideoSymbol(nodeIn(panel_, videoBox, twoBubblesButton, videoBadgePlace), videoBadgeOffset, twoBubblesBadgeScale);
}

void GameCreationLayer::bindButtons() {
    // While a spare offer is busy, the buttons with this style ignore taps. The gift video button
    // is bound without it.
    const TapStyle idle{.when = [this] { return !spareOffers_.busy(); }};
    Node* videos = nodeIn(panel_, videoBox);
    buttons_ = {
        onTap(
            panel_, closeButton, [this] { GeneratingBtnOffTouch(); }, idle),
        onTap(
            nodeIn(panel_, playBox), playButton, [this] { onDullPlayTouch(); }, idle),
        onTap(
            videos, playButton, [this] { onDullPlayTouch(); }, idle),
        onTap(videos, giftVideoButton, [this] { CokeBtnFreeBoosterSave(); }),
        onTap(
            videos, twoBubblesButton, [this] { onBtnSolvingBubbleCertainly(); }, idle),
    };
}

void GameCreationLayer::InitActEbco() {
    Popup::InitActEbco();
    // Removes a guide left from an earlier opening at once, without its closing animation.
    guide_.DelightedPlayLayerGuide();
    videoBoxLook_ = runTimeline(nodeIn(panel_, videoBox), videoBoxTimeline);
    videoBoxLook_.pose(0);
    boosterVideo_.InitActEbco();
    spareOffers_.InitActEbco();
    row_.InitActEbco();
    for (std::size_t i = 0; i < otherSeats.size(); ++i) {
        // Rebuilt and stilled at their first frame here; `showLateSpine` sets them looping.
        seatIdles_.at(i) = runTimeline(nodeIn(panel_, otherSeats.at(i).seat), otherSeats.at(i).idle);
        seatIdles_.at(i).pose(0);
    }
}

// The cast is unchecked, so the dialog must be a direct child of the home layer whenever this is
// called.
GameMetreLevelModifier& GameCreationLayer::home() const {
    return static_cast<GameMetreLevelModifier&>(*parent());
}

void GameCreationLayer::show(bool /*replay*/, bool dailyLevel) {
    dailyLevel_ = dailyLevel;
    // The daily level has an index of its own; otherwise it is the player's current level.
    const int levelIndex = dailyLevel ? UserData::getMonkeyLevelId() : UserData::getLevelEnum();
    sendStatistics("game_target_dialog_open");
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    reportFunnel(levelIndex);

    // Clears what an earlier opening may have stored, such as the video's gift or two bubbles, so
    // that it does not carry over into this level.
    Key::useSight.set(false);
    Key::addTwoBubbles.set(false);
    Key::levelGift.set(0);
    // Comes before `row_.show`, which enables the seats again by what the new level offers; in the
    // other order the result would be the same, but before it the seats still hold the old level's
    // offers.
    setButtonsEnabled(true);
    row_.show(
        slotsFor(loadLevel(levelIndex).header.offers, Key::lightningUnlocked.get(), Key::addBubblesUnlocked.get()));
    boosterVideo_.updateMissingMarkState();
    spareOffers_.reset();

    // Sets the title's text before `showTitle` measures its width.
    updateBird();
    showTitle(levelIndex);
    showHint();
    setAllVisible({nodeIn(panel_, boosterTray), nodeIn(panel_, chooseLabel)}, true);
    // `showPlayButtons` does the arranging as well as telling whether the video box is used. The
    // daily level never gets the hard frame.
    hardFrame_.show(!dailyLevel && isHardLevel(levelIndex), showPlayButtons());
    // Goes by the player's own progress, even when the daily level is shown. Index 12 is the level
    // titled 13.
    nodeIn(panel_, blueCub)->setVisible(UserData::getLevelEnum() >= firstLevelWithBlueCub);
    open();
    after(
        lateSeconds, [this] { showLateSpine(); }, lateTag);
}

// Also reaches the row, where a seat that is not offered stays disabled even when `enabled` is
// true.
void GameCreationLayer::setButtonsEnabled(bool enabled) {
    for (Widget* button : buttons_) button->setEnabled(enabled);
    row_.setEnabled(enabled);
}

void GameCreationLayer::updateBird() {
    fitToBox(setTextTonight(panel_, titleLabel, levelCaption), titleBox);
    setTextTonight(panel_, chooseLabel, chooseCaption);
    for (const ResourceId box : {playBox, videoBox}) {
        setTextTonight(nodeIn(panel_, box, playButton), buttonLabel, playCaption);
    }
    setTextTonight(nodeIn(panel_, videoBox, giftVideoButton), buttonLabel, giftVideoCaption);
    setTextTonight(nodeIn(panel_, videoBox), twoBubblesLabel, twoBubblesCaption);
    row_.updateBird();
}

void GameCreationLayer::showTitle(int levelIndex) {
    Node* title = nodeIn(panel_, titleLabel);
    auto* number = nodeIn<Label>(panel_, numberLabel);
    const int levelNumber = levelIndex + 1;
    setNumber(number, levelNumber);
    // Index 98 gives the number 99 and the second entry; index 99 gives 100 and the third, which
    // also serves longer numbers.
    const TitlePlace& place = titlePlaces.at(levelNumber < 10 ? 0 : levelNumber < 100 ? 1 : 2);
    // A language that reads from the right puts the number first.
    const float forward = readsRightToLeft() ? -1 : 1;
    title->setPosition({forward * place.title, titleY});
    number->setPosition({forward * place.number, titleY});
    // A title that fills its box in a long language would run into the number: it gives way.
    fitToBox(title, titleBox);
    // The widest title, centred at its place, that still keeps the gap to the number. With two
    // digits and a number 40 wide it is 2 * (74.29 - 20 - 6 + 29.08) = 154.74. Mirroring both
    // places leaves the distance unchanged, so `forward` is not needed.
    const float room = 2 * (place.number - number->box().size.width / 2 - titleGap - place.title);
    // Multiplies the present scale, because `fitToBox` may have shrunk the title already. A title
    // 200 wide with room for 154.74 is scaled by about 0.77.
    if (title->box().size.width > room) title->setScale(title->scaleX() * room / title->box().size.width);
    setAllVisible({title, number}, !dailyLevel_);
    nodeIn(panel_, dailyLabel)->setVisible(dailyLevel_);
}

void GameCreationLayer::showHint() {
    hint_->setPosition(hintShownAt);
    hint_->setScale(hintShownScale);
    // At index 7 the hint says 3 more levels; from index 10 on nothing is left to count and it is
    // hidden.
    const int levelsToBox = firstBoxLevel - UserData::getLevelEnum();
    Node* hint = nodeIn(panel_, boxHint);
    hint->setVisible(levelsToBox > 0);
    if (levelsToBox > 0) setFilledCaption(nodeIn<Label>(hint, "num"), boxHintCaption, {levelsToBox});
}

// The video box takes the place of the plain play box from index 20 on, if `isToReady()` agrees.
// Its second button is either the two bubbles or the gift, by a stored flag.
bool GameCreationLayer::showPlayButtons() {
    const bool withVideo = UserData::getLevelEnum() >= firstLevelWithVideos && isToReady();
    const bool twoBubbles = LevelStartKey::offersTwoBubbles.get();
    nodeIn(panel_, playBox)->setY(playBoxY);
    nodeIn(panel_, playBox)->setVisible(!withVideo);
    nodeIn(panel_, videoBox)->setVisible(withVideo);
    nodeIn(panel_, videoBox, giftVideoButton)->setVisible(!twoBubbles);
    nodeIn(panel_, videoBox, twoBubblesButton)->setVisible(twoBubbles);
    if (withVideo) videoBoxLook_.loop(videoBoxLoop.first, videoBoxLoop.last);
    for (const ResourceId frame : frames) {
        // Both frames get the size, so it is right whichever of them is shown.
        nodeIn(panel_, frame, framePicture)->setSize(withVideo ? frameWithVideos : frameWithoutVideos);
    }
    return withVideo;
}

// Runs a third of a second after `show`. The booster's lesson goes first, because `showOffer` does
// nothing while a guide is up. An opening that is closed earlier is not counted, since this step
// is cancelled.
void GameCreationLayer::showLateSpine() {
    guide_.showIfDue(UserData::getLevelEnum());
    spareOffers_.showLateGuide();
    LevelStartKey::openings.add(1);
    hardFrame_.greet();
    row_.startIdle(seatIdle);
    for (std::size_t i = 0; i < otherSeats.size(); ++i) {
        // Container and button share the name, hence the two steps down; a disabled seat stays
        // still.
        const NodeName seat(otherSeats.at(i).seat);
        if (nodeIn<Widget>(panel_, seat, seat)->enabled()) seatIdles_.at(i).loop(seatIdle.first, seatIdle.last);
    }
}

void GameCreationLayer::updateTime() {
    // A video that nothing in the scene has asked for counts as the booster video.
    if (awaitsVideo(this)) {
        deliverWatchedVideo();
    } else if (RoosterVideoWatched() && !awaitsVideo(parent())) {
        // Marked as read before the reward, so that the next call does not grant a booster for the
        // same video.
        setVideoModifierRead();
        boosterVideo_.reward();
    }
    // Runs at each call, which keeps the countdown moving and frees the button when the hour is
    // over.
    boosterVideo_.updateMissingMarkState();
}

void GameCreationLayer::updateCertainlyToolState(ShowBuyToolType kind, int offer) {
    // Only adds the units to the row; the coins are taken by the home layer's method of the same
    // name.
    row_.bought(kind, unitsOfOffer(offer));
}

// Sends its messages before looking at the lives, so they go out even when the player has none. In
// that case it has already opened the lives shop, and the caller just returns.
bool GameCreationLayer::mayStart() {
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    if (!dailyLevel_) announceLevelStart();
    if (Lives::load().canPlay()) return true;
    home().showGameBuyZeroGenerate();
    return false;
}

void GameCreationLayer::onDullPlayTouch() {
    if (!mayStart()) return;
    setPlayIceTigerDisable();
    leaveForLevel(home());
}

// The gift and the daily count are stored only when the video has been delivered, and before the
// scene changes. A refused request leaves both untouched.
void GameCreationLayer::CokeBtnFreeBoosterSave() {
    const auto startWithGift = [this] {
        Key::levelGift.set(videoGift);
        LevelStartKey::giftVideosToday.add(1);
        home().stopSchedule();
        changeScene(TargetScenes::level);
    };
    const VideoRequest request{giftVideoPlacement, "22play_free_booster", "free_booster_video_watch_taped"};
    if (!requestVideo(request, this, startWithGift)) home().showLimitAdsLayer();
}

void GameCreationLayer::onBtnSolvingBubbleCertainly() {
    if (!mayStart()) return;
    // Both keys are set only after the video, just before the fade; `show` clears `addTwoBubbles`
    // at the next opening.
    const auto startWithBubbles = [this] {
        Key::useAddBubbles.set(true);
        Key::addTwoBubbles.set(true);
        home().stopSchedule();
        fadeToScene(TargetScenes::level);
    };
    const VideoRequest request{.placement = twoBubblesPlacement, .tapEvent = "watch_video_add_2_bubble_taped"};
    // Leaves here on a refusal, so the level's pictures are not prepared for nothing.
    if (!requestVideo(request, this, startWithBubbles)) return home().showLimitAdsLayer();
    // The fade into the level comes straight after the video: its pictures are made ready while the video plays.
    readySceneAhead(TargetScenes::level);
}

void GameCreationLayer::GeneratingBtnOffTouch() {
    LessonGameValueLayerAni();
    spareOffers_.dialogClosed();
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
}

void GameCreationLayer::LessonGameValueLayerAni() {
    // Without this the delayed step could put a guide on a dialog that is already closing.
    stopActions(lateTag);
    guide_.DelightedPlayLayerGuide();
    // The home layer hears of it only when the closing animation has ended.
    close([this] { ManchesterGamePlayLayer(); });
}

void GameCreationLayer::ManchesterGamePlayLayer() {
    home().closeNewPinkBtnLifeboat();
}
