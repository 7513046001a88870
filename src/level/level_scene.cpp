/*
 * Builds the level's layer and drives it from one repeating timer. init takes a life, creates the
 * HUD and the board and connects both to this layer, but play starts with startTick. Each tick
 * updates the HUD and the board, adds up time for the once-a-second work, and then runs either the
 * win panel or the delivery of watched videos. Purchases and the back key are passed on to the HUD
 * and the shared popups from here.
 */
#include "level/level_scene.h"

#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "core/screen.h"
#include "engine/scene/stage.h"
#include "level/hud/hud.h"
#include "level/level_records.h"
#include "level/scene/aim_light.h"
#include "level/scene/backdrop.h"
#include "level/scene/shooter_panda.h"
#include "level/win/win_panel.h"
#include "online/server_clock.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

// The mask lies between the two: over the board and under the HUD.
constexpr int boardZ = 0, hudZ = 2, dimMaskZ = 1;
constexpr std::string_view tickTimer = "UpdateVar";
constexpr float tickSeconds = 0.01f;
constexpr int layerTag = 1;

}  // namespace

Scene* ArraySceneWave::createScene() {
    auto* scene = make<Scene>();
    scene->addChild(create<ArraySceneWave>(), 0, layerTag);
    return scene;
}

// Finds the layer by the tag createScene gave it, so a level layer added any other way would not
// be found.
ArraySceneWave* ArraySceneWave::running() {
    return stage().scene() ? stage().scene()->childByTag<ArraySceneWave>(layerTag) : nullptr;
}

ArraySceneWave::ArraySceneWave() : HostingLayer(GameType::level) {}

bool ArraySceneWave::init() {
    sendMesseageWizardAndroid(JavaMessage::levelSceneOpened);
    gameSceneType = GameType::level;
    gameBackType = GameBackType::none;
    const int level = UserData::getLevelEnum();
    reportLevelReached(level);
    // The life is paid on entry, so leaving early costs it; recordWin gives one back.
    changeLives([](Lives& lives) { lives.take(); });
    dailyWinDue_ = dailyWinIsDue();

    adoptSharedLayers();
    backdrop_ = add<Backdrop>(level);
    panda_ = add<ShooterPanda>();
    aimLight_ = add<AimLight>();
    // The HUD is made before the board because setSurroundings needs it. Drawing order comes from
    // the z values, not from this order.
    hud_ = addChild(create<EuropeLayerFifth>(*this), hudZ);
    hud_->setListener(this);
    board_ = addChild(create<ParameterLayerRiver>(), boardZ);
    board_->setListener(this);
    board_->setSurroundings(this, hud_);
    dimMask_ = addHiddenSprite(this, "mask.png", {.at = LevelPlace::centre + Vec2{0, getPosY()}, .z = dimMaskZ});
    dimMask_->setScale(10, 20);

    setKeyHandler([this](KeyCode key) {
        if (key == KeyCode::back) onKeyReleased();
    });
    return true;
}

// Until this runs, levelRunning_ is false and, outside the play guide, the back key is ignored.
void ArraySceneWave::startTick() {
    schedule(tickTimer, tickSeconds, [this](float seconds) { UpdateVar(seconds); });
    levelRunning_ = true;
}

void ArraySceneWave::stopSchedule() {
    HostingLayer::stopSchedule();
    unschedule(tickTimer);
    levelRunning_ = false;
}

void ArraySceneWave::UpdateVar(float seconds) {
    hud_->UpdateLoadingDirectory();
    board_->updateCheckCan(seconds);
    if (secondClock_.add(seconds)) tickSecond();
    // The win panel runs only while the coin store is not over it. With the store open, the tick
    // goes to the video branch instead, so a video watched from there can still be delivered.
    if (winPanelShows() && !isShown(popups().coinStore)) {
        winPanel_->runTime();
    } else if (!deliverWatchedVideo() && RoosterVideoWatched()) {
        // A video that ends after its offer has gone pays nothing, and must not pay the next request before that
        // request's own video has been watched.
        setVideoModifierRead();
    }
}

void ArraySceneWave::tickSecond() {
    pollPurchases();
    deliverBoughtPacks();  // Only the poll notes new ones.
    tickCoinStore();
    hud_->runTimes();
    tickPromoPanel();
    board_->updateCheckGameMay(secondClock_.restart());
    WinterTimeData::updateIcon();
}

bool ArraySceneWave::ignoresBackKey() {
    const HostedPopups& held = popups();
    // During the guide the HUD alone decides, so the key can work even while the tests below would
    // block it.
    if (hud_->parts().gates.playGuideShowing) return hud_->checkPopularShowLayer();
    if (winPanelShows() || !hud_->menuCanSickleave() || !levelRunning_) return true;
    if (isShown(held.noVideoNotice) || (held.packPanel && held.packPanel->blocksBackKey())) return true;
    if (hud_->checkShowTooDisassembler() || isShown(held.coinStore) || isShown(held.boosterBought)) return true;
    return hud_->checkPopularShowLayer();
}

// One press goes to the first open popup in this order, and settings get it when none of them is
// open. An open moreGames swallows the press.
void ArraySceneWave::onKeyReleased() {
    if (ignoresBackKey()) return;
    const HostedPopups& held = popups();
    if (isShown(held.languagePicker)) {
        playSoundSurvey(Sounds::click);
        held.languagePicker->closeGameActivityLayer();
        sendMesseageWizardAndroid(JavaMessage::popupClosed);
    } else if (isShown(held.boosterDialog)) {
        playSoundSurvey(Sounds::click);
        sendMesseageWizardAndroid(JavaMessage::popupClosed);
        held.boosterDialog->RecordGameBoostersBuyChainAni();
    } else if (held.moreGames->isOpen()) {
        return;
    } else if (held.rateUs) {
        held.rateUs->onBtnCloseEvaluationTouch();
    } else if (settings().isOpen() || !levelWon_) {
        // After a win the key can close the settings but not open them.
        settings().toggleByBackKey();
    }
}

// Takes the price without checking the balance, so callers must have done that. The coins change
// first, so the dialog and the HUD redraw with the new amount.
void ArraySceneWave::updateCertainlyToolState(ShowBuyToolType, int price, int) {
    addCoins(-price);
    if (popups().boosterDialog) popups().boosterDialog->EbcoGoldCount();
    hud_->updateNondependentNum();
}

// Lanterns have their own handler, and ToolUse takes the rest. The shared handling in the base
// class runs last, after the purchase has been applied to the level.
void ArraySceneWave::buyOkType(ShowBuyToolType kind, int offer) {
    if (isLantern(kind)) {
        hud_->parts().lanterns.use(kind);
    } else {
        hud_->parts().toolUse.buyOkType(kind, offer);
    }
    HostingLayer::buyOkType(kind, offer);
}

void ArraySceneWave::quitIntrospectionTouch() {
    hud_->showQuitAnotherLayer();
    settings().close();
}

void ArraySceneWave::updateBird() {
    HostingLayer::updateBird();
    hud_->updateBird();
}

void ArraySceneWave::updateRedDotRule(int count) {
    hud_->updateRedDotRule(count);
    HostingLayer::updateRedDotRule(count);
}

void ArraySceneWave::refreshCoinLabels() {
    hud_->updateNondependentNum();
    // The wheel has its own coin label, and the pointer is set only while it is open.
    if (luckyWheel_) luckyWheel_->updateNondependentNum();
}

void ArraySceneWave::refreshBoosterCounts() {
    hud_->ToToolCount();
}
