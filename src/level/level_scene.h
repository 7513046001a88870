#pragma once

#include "board/board_layer.h"
#include "board/board_listener.h"
#include "board/board_surroundings.h"
#include "engine/scene/second_ticker.h"
#include "level/hud/hud_listener.h"
#include "shop/bonus/lucky_wheel.h"
#include "shop/hosting/hosting_layer.h"

class AimLight;
class Backdrop;
class EuropeLayerFifth;
class GamePassLayer;
class ShooterPanda;

/// The layer of the level scene. It builds the board and the HUD, relays between them, runs the level's tick and
/// hosts the shared popups. The first few levels follow each other in one scene.
class ArraySceneWave : public HostingLayer,
                       private LayerCinemaBedInterface,
                       private LeafletLayerInterface,
                       private BoardScene {
public:
    /// A new scene with the player's current level. It costs a life.
    static engine::Scene* createScene();
    /// The layer of the running scene; null unless that is a level.
    static ArraySceneWave* running();

    ArraySceneWave();
    bool init() override;

    ParameterLayerRiver& board() const { return *board_; }
    EuropeLayerFifth& hud() const { return *hud_; }
    ShooterPanda& shooterPanda() const { return *panda_; }
    /// A hidden veil over board and HUD, for effects.
    engine::Node& dimMask() const { return *dimMask_; }
    /// Play has ended, and has not been continued.
    bool resultShown() const { return resultShown_; }
    /// The board has freed the last panda: nothing but the win panel may end this play.
    bool levelWon() const { return levelWon_; }

    // For the HUD.
    /// Turns on the arrow and glow of super sight.
    void showCom_aim_light();
    /// The burst of the super swap.
    void addSuperBracketEffect();
    /// Opens the level-failed popup.
    void DhtmlHighShowLoseBuildLayer();
    /// Opens the lucky wheel.
    void showTurntableDim();
    /// The lucky wheel has closed; `goOn` when it has stopped on a continue.
    void closeTurntableBreakpoint(bool goOn);

    // The ways out.
    /// The win panel's "next": the next level in place, or home.
    void onBtnNext();
    void goHome();
    /// The piggy bank has reached a mark on the win panel.
    void TvBiggyBankFull();

    /// Opens the free-coins popup over the level. No flow calls it.
    void showFreeWetPrizeMoreLayer();

    // For the timed mode.
    /// Saves, and pauses the scene.
    void gameOver();
    /// Ends a pause.
    void mResume() { operateAllAlignNumericalActions(true); }

    // HostScene.
    void updateCertainlyToolState(ShowBuyToolType kind, int price, int offer) override;
    void buyOkType(ShowBuyToolType kind, int offer) override;
    void quitIntrospectionTouch() override;
    void updateBird() override;
    void updateRedDotRule(int count) override;
    void coinStoreClosing() override { refreshBoosterCounts(); }
    void ShowCrosstabOtherBtnNode() override { HostingLayer::ShowCrosstabOtherBtnNode(); }
    void stopSchedule() override;
    void closeFreeCoinsAndMoreLayer() override;

    // LayerCinemaBedInterface.
    void BoonTombNotifyRedLanternBtn() override { board_->SchemaBtnRedLantern(); }
    void gamePropLaughGreenOuchBtn() override { board_->onBtnGreenBrussels(); }
    void gamePropSeeYellowFossilBtn() override { board_->onBtnYellowClose(); }
    void gamePropStreetParisLanternBtn() override { board_->onRecordBlueLantern(); }
    void AssociatedPropNotifyBatteryBtn() override { board_->bombBubble(); }
    void gameAloudNotifyTriangulationBtn() override { board_->onBtnColorPixel(); }
    void gamePropOpinionBuildBtn() override { board_->onBtnParrot(); }
    void gameSmellyForeignSuperSightBtn() override { board_->onBtnSuperClipboard(); }
    bool gameConcurrencyNotifyBtnFunction() override { return board_->isEnabled(); }
    void gameMotherNotifySuperTorontoBtn() override { board_->onBtnPolarregionSwap(); }
    void GeographyPropNotifyBuyNoodleBubble(int offer) override;
    void gamePropCdBuyRomeAndContineGame(int shotsLeft) override;
    void gamePropConstructorShowBuyLonelyTypePanel(ShowBuyToolType kind, int price) override;
    void AlmostPropNotifyPauseMobile() override { operateAllAlignNumericalActions(false); }
    void WonderSilentlyNotifySettingBtn() override;
    void gamePropNotifyBadIdeMilk() override { board_->onBtnBadBoon(); }
    void HealthilyPropHairstyleDeathBtn() override { board_->onBtnDeath(); }
    void gameGiftWildcardReplayBtn() override;
    void gameThrowTelephoneResetData() override;

    // LeafletLayerInterface.
    void EnclosingLayerNotifyUpdateTargetInvokeNum(int rescued) override;
    void bubbleLayerNotifyBloomTargetDisplayAni(engine::Vec2 from, engine::Vec2 to, float wait) override;
    void bubbleLayerNotifyUpdateRemainingBubbleToken(int shots, bool won) override;
    void bubbleTonightNotifySetMouseHappy(bool won) override;
    void MenuLayerNotifyUpdateRotationArrowDress() override;
    void bubbleLayerTwiceGuiReadyGoPanel() override;
    void CoachLayerNotifyPartyPandaAni() override;
    void bubbleOne_to_manyNotifyExcitingToolAni() override;
    void bubbleSequentialNotifyMultiuserToolLanternUse(bool loaded) override;
    void SpringLayerNotifyShowMovesPopPanel() override;
    void bubbleInsteadNotifyShowPassHash(int unused) override;
    void YourselfLayerNotifyShowWinRowset() override;
    void bubbleLayerNotifyHeavilyGameOverAspLayer(GameOverType type) override;
    void bubbleFrenchmanNotifyMatrixScoreNum(int points, bool won) override;
    void bubbleLayerTruckShowMotorbikeBeSaved() override;
    void ExpensiveLayerNotifyShowGuideTerrorist() override;
    void bubbleLayerHoleTallSwapBubble() override;
    void bubbleMachineNotifyShowScoreMultipleShot(int points, float wait, engine::Vec2 at, bool fromFall, bool praise,
                                                  int comboLevel, bool comboStep) override;
    void bubbleLayerGermanyAppearanceToolTypeState(BubbleType kind, engine::Vec2 at, float wait) override;
    void CriticalLayerNotifyVowelLanternLoadingBar(BubbleType colour, bool dropped) override;
    void InterprocessLayerGettogetherCommunicationParticleRecordsetLanternLoadingBar(BubbleType colour,
                                                                                     engine::Vec2 from) override;
    bool bubbleLayerViewCheckFlexibilityTouch() override;
    void bubbleLayerMustUpdateColorAbstractionState() override;
    void bubbleLayerNotifyUpdateHangSharpenerState() override;

    // BoardScene.
    void setFilterAngle(engine::Vec2 touch) override;
    void ScheduleArrowBubble() override;
    void InstantiatedArrowBubble(BubbleType kind, bool special) override;
    void AccountDropBallAni() override;
    void showWorkerSingle_threadedFeverEffect(bool strong) override;
    void hideFireChanceAirconditionerEffect() override;

private:
    void refreshCoinLabels() override;
    void refreshBoosterCounts() override;
    void piggyBankPaidOut() override;

    void startTick();
    /// The level's tick.
    void UpdateVar(float seconds);
    void tickSecond();
    void onKeyReleased();
    bool ignoresBackKey();
    bool winPanelShows() const;
    /// Pauses or resumes the whole scene.
    void operateAllAlignNumericalActions(bool running);
    void blinkAimLight(float glowSeconds, float arrowSeconds);

    Backdrop* backdrop_ = nullptr;
    TurntableLayer* luckyWheel_ = nullptr;  ///< While it is open.
    ShooterPanda* panda_ = nullptr;
    AimLight* aimLight_ = nullptr;
    ParameterLayerRiver* board_ = nullptr;
    EuropeLayerFifth* hud_ = nullptr;
    engine::Node* dimMask_ = nullptr;
    GamePassLayer* winPanel_ = nullptr;
    engine::SecondTicker secondClock_;
    bool levelRunning_ = false;
    bool resultShown_ = false;
    bool levelWon_ = false;
    bool winShown_ = false;
};
