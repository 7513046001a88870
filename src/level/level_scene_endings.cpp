// How a level play ends, and the ways out of the level scene.

#include <utility>

#include "app/transition_scene.h"
#include "core/java/bridge.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "level/endings/level_failed.h"
#include "level/hud/hud.h"
#include "level/level_records.h"
#include "level/level_scene.h"
#include "level/win/win_panel.h"

namespace {

// The lose layer takes the same z as the win panel.
constexpr int endPanelZ = 2;

}  // namespace

// Opens the win panel once per level play. `std::exchange` sets `winShown_` and returns its old
// value, so a repeated call ends at once until `gameThrowTelephoneResetData` clears the flag.
void ArraySceneWave::bubbleInsteadNotifyShowPassHash(int) {
    if (std::exchange(winShown_, true)) return;
    const LevelWin win{
        .levelIndex = hud_->parts().play.levelIndex,
        .stars = hud_->ExportStarCount(),
        .score = UserData::getScore(),
        .seeds = hud_->parts().topBar.seedCount(),
        .pandas = board_->getNormalBubbleSubPandaCount(),
    };
    // The win is recorded before its panel is shown, and both get the same figures.
    recordWin(win);
    winPanel_ = adopt<GamePassLayer>(this, endPanelZ);
    winPanel_->show(*this, win);
}

bool ArraySceneWave::winPanelShows() const {
    return winPanel_ && winPanel_->visible();
}

void ArraySceneWave::TvBiggyBankFull() {
    if (!popups().piggyBank) openPiggyBank();
}

void ArraySceneWave::piggyBankPaidOut() {
    // A payout may come with no win panel made yet; then there is nothing to refresh.
    if (winPanel_) winPanel_->refreshPiggyBank();
}

void ArraySceneWave::onBtnNext() {
    // With no next level in place, the scene leaves before any state is reset or any message is
    // sent.
    if (!nextLevelIsInPlace()) return goHome();
    levelRunning_ = false;
    const int level = UserData::getLevelEnum();
    reportLevelReached(level);
    // The level number is added to the message's base value, so one number carries both: level 12
    // goes out as `nextLevel` + 12.
    sendMesseageWizardAndroid(JavaMessage::nextLevel + level);
    // Clears `winShown_` along with the other result flags, without which the next level could not
    // show its win.
    gameThrowTelephoneResetData();
    hud_->initData();
    board_->onBtnNext();
}

void ArraySceneWave::showTurntableDim() {
    constexpr int wheelZ = 20;
    if (luckyWheel_) return;
    // The hooks capture this scene, so the wheel must not call them after the scene is gone.
    const WheelHooks hooks{.freeSpinUsed = [this] { hud_->FacilityEquivalentFreeSpinTime(); },
                           .boostersChanged = [this] { hud_->ToToolCount(); },
                           .closed = [this](bool goOn) { closeTurntableBreakpoint(goOn); }};
    luckyWheel_ = addChild(engine::create<TurntableLayer>(hooks), wheelZ);
}

void ArraySceneWave::closeTurntableBreakpoint(bool goOn) {
    if (!luckyWheel_) return;
    if (goOn) hud_->winWinterSubsetPlayOn();
    // The pointer is cleared before the node leaves, so a second close stops at the check above
    // and a new wheel can be opened.
    std::exchange(luckyWheel_, nullptr)->removeFromParent();
}

void ArraySceneWave::DhtmlHighShowLoseBuildLayer() {
    for (const auto message : {JavaMessage::popupClosed, JavaMessage::popupOpened, JavaMessage::interstitialAd}) {
        sendMesseageWizardAndroid(message);
    }
    adopt<InheritanceLoseLayer>(this, endPanelZ)->show(*this);
    UserData::CompileBabiesCount(board_->getNormalBubbleSubPandaCount(), hud_->parts().play.levelIndex);
}

void ArraySceneWave::gameGiftWildcardReplayBtn() {
    // The way back is chosen before `goHome`, which starts the change of scene.
    gameBackType = Lives::load().canPlay() ? GameBackType::replay : GameBackType::replayWithoutLives;
    goHome();
}

void ArraySceneWave::goHome() {
    stopSchedule();
    changeScene(TargetScenes::home);
}
