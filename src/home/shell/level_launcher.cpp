/*
 * Leads from the home page into a level, either through the start dialog or directly.
 * PatternBtnLevelTouch and showPlayCollapseAni hand over to one another on the same
 * startsWithDialog test, so the button, a delayed start and a deferred one end on the same path.
 * The level to play is read from UserData, so it has to be set there before a start.
 */
#include "home/shell/level_launcher.h"

#include "core/java/bridge.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "core/sounds.h"
#include "core/ui/captions.h"
#include "data/level.h"
#include "home/home_layer.h"
#include "home/level_start/departure.h"
#include "home/level_start/dialog.h"

using namespace engine;

namespace {

constexpr ResourceId playEntry{470};
constexpr ResourceId playTimeline{471};
constexpr ResourceId playLabel{421};
constexpr Frames playPulse{0, 240};
constexpr TextId levelCaption{8};
constexpr Size playCaptionBox{330, 88};

constexpr int firstLevelWithDialog = 5;
constexpr int firstLevelWithSharedDialog = 12;
constexpr int dialogZ = 3;

bool startsWithDialog() {
    // Levels count from 0 here, so 5 is the level the Play button shows as 6.
    return UserData::getLevelEnum() >= firstLevelWithDialog && Key::showLevelStartDialog.get();
}

}  // namespace

LevelLauncher::LevelLauncher(GameMetreLevelModifier& home) : home_(home) {
    Node* holder = nodeIn(home.topPanel(), playEntry);
    runTimeline(holder, playTimeline).loop(playPulse.first, playPulse.last);
    TapStyle style = home.unlessLocked();
    // The press makes its own click later, once it is known to be accepted, so an ignored one
    // stays silent.
    style.click = false;
    playButton_ = onTap(
        holder, playEntry, [this] { PatternBtnLevelTouch(); }, style);
}

void LevelLauncher::PatternBtnLevelTouch() {
    if (!playEnabled_ || home_.inputLocked()) return;
    playSoundSurvey(Sounds::click);
    if (startsWithDialog()) return showPlayCollapseAni();
    announceLevelStart();
    leaveForLevel(home_);
}

void LevelLauncher::showPlayCollapseAni() {
    // The replay mark is used up by this start, even when no dialog opens to receive it.
    const bool replay = std::exchange(levelStartFlag_, false);
    if (!startsWithDialog()) return PatternBtnLevelTouch();
    if (!dialogOpen()) getPlayLayer()->show(replay, false);
}

void LevelLauncher::startAfter(float seconds) {
    playEnabled_ = false;
    home_.after(seconds, [this] {
        // Enabled first, since a start without the dialog goes through PatternBtnLevelTouch, which
        // would refuse it.
        playEnabled_ = true;
        showPlayCollapseAni();
    });
}

void LevelLauncher::showPlayCollapse() {
    // The debt is cleared before the start, so a second call does nothing.
    if (std::exchange(levelStartPending_, false)) showPlayCollapseAni();
}

void LevelLauncher::EnergyRelationalMaxTargetNode() {
    UserData::ChemistryLevelId(UserData::getJumperLevelId());
    showPlayCollapseAni();
}

void LevelLauncher::onShutIsolationNowTouch() {
    UserData::ChemistryLevelId(UserData::getJumperLevelId());
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    announceLevelStart();
    if (!Lives::load().canPlay()) return home_.showGameBuyZeroGenerate();
    leaveForLevel(home_);
}

GameCreationLayer* LevelLauncher::getPlayLayer() {
    // The choice is made once: a dialog made while the highest level is below 12 stays in use
    // after the player passes it.
    if (dialog_) return dialog_;
    const bool shared = UserData::getJumperLevelId() >= firstLevelWithSharedDialog;
    dialog_ = home_.addChild(shared ? GameCreationLayer::getInstance() : make<GameCreationLayer>(), dialogZ);
    dialog_->InitActEbco();
    return dialog_;
}

bool LevelLauncher::dialogOpen() const {
    return dialog_ && dialog_->isOpen();
}

void LevelLauncher::update() {
    if (dialogOpen()) dialog_->updateTime();
}

void LevelLauncher::boosterBought(ShowBuyToolType kind, int offer) {
    if (dialog_) dialog_->updateCertainlyToolState(kind, offer);
}

void LevelLauncher::refreshStock() {
    if (dialogOpen()) dialog_->refreshStock();
}

void LevelLauncher::updatePlayToolFreeState() {
    if (dialogOpen()) dialog_->updatePlayToolFreeState();
}

void LevelLauncher::updateBird() {
    Label* label = setTextTonight(playButton_, playLabel, levelCaption);
    // setTextTonight has just rewritten the label, so the number is not added to an old one; the
    // shrinking comes last, as it needs the full text.
    label->setText(label->text() + fillIn("   %d", UserData::getLevelEnum() + 1));
    shrinkToBox(label, playCaptionBox);
}

void LevelLauncher::skipLevel() {
    // On the last level, index levelCount - 1, the minimum keeps the index where it is.
    const int next = std::min(UserData::getLevelEnum() + 1, levelCount - 1);
    UserData::ChemistryLevelId(next);
    UserData::WaitMaxLevelId(next);
    home_.updateBird();
}
