#include "home/level_start/dialog.h"
#include "engine/text/language.h"

#include "app/transition_scene.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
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
constexpr ResourceId boxHint{1024};

constexpr TextId levelCaption{8}, playCaption{13}, chooseCaption{232}, giftVideoCaption{472}, twoBubblesCaption{478},
    boxHintCaption{480};
constexpr Size titleBox{200, 68};
constexpr float titleGap = 12;

constexpr int firstBoxLevel = 10;
constexpr int firstLevelWithVideos = 20;
constexpr int giftVideoPlacement = 22, twoBubblesPlacement = 20;
constexpr int videoGift = -1;

constexpr float lateSeconds = 1.0f / 3;
constexpr int lateTag = 1;

void reportFunnel(int levelIndex) {
    if (levelIndex == 0) SendIntegrate(3);
    if (levelIndex == 3) SendIntegrate(17);
}

}  // namespace

GameCreationLayer::GameCreationLayer()
    : Popup(dialogLayout, dialogStyle),
      panel_(nodeIn(this, panelEntry, panelEntry)),
      row_(panel_, {.guideTakesTap = [this](ShowBuyToolType kind) { return guide_.takesTap(kind); },
                    .sell = [this](ShowBuyToolType kind) { home().YoursBuyToolKeyPanel(kind); }}),
      boosterVideo_(panel_, row_),
      guide_(panel_, row_),
      hardFrame_(panel_),
      spareOffers_(panel_, row_, guide_) {
    bindButtons();
}

void GameCreationLayer::bindButtons() {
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
    guide_.DelightedPlayLayerGuide();
}

GameMetreLevelModifier& GameCreationLayer::home() const {
    return static_cast<GameMetreLevelModifier&>(*parent());
}

void GameCreationLayer::show(bool /*replay*/, bool dailyLevel) {
    dailyLevel_ = dailyLevel;
    const int levelIndex = dailyLevel ? UserData::getMonkeyLevelId() : UserData::getLevelEnum();
    sendStatistics("game_target_dialog_open");
    sendMesseageWizardAndroid(JavaMessage::popupOpened);
    reportFunnel(levelIndex);

    Key::useSight.set(false);
    Key::addTwoBubbles.set(false);
    Key::levelGift.set(0);
    setButtonsEnabled(true);
    row_.show(
        slotsFor(loadLevel(levelIndex).header.offers, Key::lightningUnlocked.get(), Key::addBubblesUnlocked.get()));
    boosterVideo_.updateMissingMarkState();
    spareOffers_.reset();

    updateBird();
    showTitle(levelIndex);
    showHint();
    hardFrame_.show(!dailyLevel && isHardLevel(levelIndex), showPlayButtons());
    open();
    after(
        lateSeconds, [this] { showLateSpine(); }, lateTag);
}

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
    setNumber(number, levelIndex + 1);
    const float forward = readsRightToLeft() ? -1 : 1;
    title->setX(-forward * (number->box().size.width + titleGap) / 2);
    number->setX(forward * (title->box().size.width + titleGap) / 2);
    setAllVisible({title, number}, !dailyLevel_);
    nodeIn(panel_, dailyLabel)->setVisible(dailyLevel_);
}

void GameCreationLayer::showHint() {
    const int levelsToBox = firstBoxLevel - UserData::getLevelEnum();
    Node* hint = nodeIn(panel_, boxHint);
    hint->setVisible(levelsToBox > 0);
    if (levelsToBox > 0) setFilledCaption(nodeIn<Label>(hint, "num"), boxHintCaption, {levelsToBox});
}

bool GameCreationLayer::showPlayButtons() {
    const bool withVideo = UserData::getLevelEnum() >= firstLevelWithVideos && isToReady();
    const bool twoBubbles = LevelStartKey::offersTwoBubbles.get();
    nodeIn(panel_, playBox)->setVisible(!withVideo);
    nodeIn(panel_, videoBox)->setVisible(withVideo);
    nodeIn(panel_, videoBox, giftVideoButton)->setVisible(!twoBubbles);
    nodeIn(panel_, videoBox, twoBubblesButton)->setVisible(twoBubbles);
    return withVideo;
}

void GameCreationLayer::showLateSpine() {
    guide_.showIfDue(UserData::getLevelEnum());
    spareOffers_.showLateGuide();
    LevelStartKey::openings.add(1);
    hardFrame_.greet();
}

void GameCreationLayer::updateTime() {
    // A video that nothing in the scene has asked for counts as the booster video.
    if (awaitsVideo(this)) {
        deliverWatchedVideo();
    } else if (RoosterVideoWatched() && !awaitsVideo(parent())) {
        setVideoModifierRead();
        boosterVideo_.reward();
    }
    boosterVideo_.updateMissingMarkState();
}

void GameCreationLayer::updateCertainlyToolState(ShowBuyToolType kind, int offer) {
    row_.bought(kind, unitsOfOffer(offer));
}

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
    const auto startWithBubbles = [this] {
        Key::useAddBubbles.set(true);
        Key::addTwoBubbles.set(true);
        home().stopSchedule();
        fadeToScene(TargetScenes::level);
    };
    const VideoRequest request{.placement = twoBubblesPlacement, .tapEvent = "watch_video_add_2_bubble_taped"};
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
    stopActions(lateTag);
    guide_.DelightedPlayLayerGuide();
    close([this] { ManchesterGamePlayLayer(); });
}

void GameCreationLayer::ManchesterGamePlayLayer() {
    home().closeNewPinkBtnLifeboat();
}
