/*
 * Shows the player's hearts after a lost level and leads on to a replay or back home. show() keeps
 * the scene, opens the popup and refreshes its buttons, hearts and captions. Both buttons then end
 * in a call on that scene: replay after a short wait, home at once. The lives are only displayed
 * here, except that a replay adjusts them through changeLives.
 */
#include "level/endings/level_failed.h"

#include "core/clock.h"
#include "core/java/bridge.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "level/level_scene.h"
#include "level/level_ui.h"

using namespace engine;

namespace {

constexpr ResourceId failedLayout{370}, replayButton{375}, messageLabel{377}, replayCaption{378}, heartRow{379};
constexpr TextId titleText{455}, messageText{126}, replayText{59};
constexpr int hearts = 5;
constexpr float replaySeconds = 0.5f;

/// The wait for a life starts with the first one that is missing.
void keepLivesOnReplay(Lives& lives) {
    // With a maximum of five, a count of 4 means that the first life has just gone, so its wait
    // begins now. At 3 or fewer a wait is already running, and writing `since` again would
    // lengthen it.
    if (lives.unlimited()) {
        lives.refill();
    } else if (lives.count + 1 == lives.maximum) {
        lives.since = getAllRewrite();
    }
}

}  // namespace

InheritanceLoseLayer::InheritanceLoseLayer() : Popup(failedLayout, {.idle = Frames{40, 100}, .closing = {262, 284}}) {}

bool InheritanceLoseLayer::init() {
    addLoopingRig(nodeIn(this, LevelEntry::figurePlace), sadPandaRig, "level_failed", {{2, -10}});
    onTap(this, replayButton, [this] { onBtnReplayPack(); });
    onTap(this, LevelEntry::closeButton, [this] { FarmActivityCloseLoseLayerTouch(); });
    return true;
}

void InheritanceLoseLayer::show(ArraySceneWave& scene) {
    // Both button handlers use scene_ without a null check, so it has to be set before the popup
    // can be tapped.
    scene_ = &scene;
    open(Sounding::silently);
    // A tap on replay leaves both buttons disabled, so each showing has to switch them on again.
    setButtonsEnabled(true);
    Key::showLevelStartDialog.set(true);
    showLives();
    updateBird();
}

void InheritanceLoseLayer::updateBird() {
    setTextTonight(this, LevelEntry::title, titleText);
    setTextTonight(this, messageLabel, messageText);
    setTextTonight(this, replayCaption, replayText);
}

// Three lives show live_f_1 to live_f_3 and live_l_4, the place just after the last life. With no
// lives only live_l_1 is visible, and with five or more no live_l node is.
void InheritanceLoseLayer::showLives() {
    const int lives = UserData::getLivesSkeleton();
    for (int heart = 1; heart <= hearts; ++heart) {
        nodeIn(this, heartRow, fillIn("live_f_%d", heart))->setVisible(heart <= lives);
        nodeIn(this, heartRow, fillIn("live_l_%d", heart))->setVisible(heart == lives + 1);
    }
}

void InheritanceLoseLayer::setButtonsEnabled(bool enabled) {
    for (const ResourceId button : {replayButton, LevelEntry::closeButton}) {
        nodeIn<Widget>(this, button)->setEnabled(enabled);
    }
}

void InheritanceLoseLayer::onBtnReplayPack() {
    // Both buttons go off before the half-second wait, or a second tap could queue another replay
    // or go home while one is pending.
    setButtonsEnabled(false);
    after(replaySeconds, [this] { closeLoseCrazy(); });
    changeLives(keepLivesOnReplay);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
}

void InheritanceLoseLayer::closeLoseCrazy() {
    scene_->gameGiftWildcardReplayBtn();
}

void InheritanceLoseLayer::FarmActivityCloseLoseLayerTouch() {
    // Set before goHome, so that it is already in place when the scene leaves.
    gameBackType = GameBackType::levelFailed;
    close({}, Sounding::silently);
    sendMesseageWizardAndroid(JavaMessage::popupClosed);
    scene_->goHome();
}
