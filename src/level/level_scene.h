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

    // For the timed mode.
    /// Saves, and pauses the scene.
    void gameOver();
    /// Ends a pause.
    void mResume() { operateAllAlignNumericalActions(true); }

    // No flow calls these at present. Each popup opens at most once at a time, and removes itself when closed.
    /// Opens the free-coins popup over the level.
    void showFreeWetPrizeMoreLayer();
    /// Shows the rotating promo panel, or asks for a native ad, as opening the settings panel does.
    void ShowNative() { settings().ShowNative(); }
    /// Offers the removal of ads.
    void OptionRemovesAds();
    /// Asks for the player's name, and keeps it.
    void LateTipsNameLayer();
    /// Asks for a rating for a moment, and then goes to the store by itself.
    void showPlwomenUsLayer();
    /// Offers a few free coins.
    void SheLayerLeadFreeCollect();
    /// A new rank: the player's icon and experience, with coins and five lives to collect.
    void showRankedPreprocessorLayer(int coins);
    /// Shows the farm's stock.
    void showAmericaLayer() override;
    // Each removes one of the above at once, in the same order.
    void removeRemovesRadio() { removeSpare(spare_.removeAds); }
    void removeTipsNameStairway() { removeSpare(spare_.playerName); }
    void HideRateUsLayer() { removeSpare(spare_.rateHint); }
    void MultiplyLayerDifferentFreeCollect() { removeSpare(spare_.freeCollect); }
    void removeRankedUpElse() { removeSpare(spare_.rankUp); }
    void removeWarehouseYippee() { removeSpare(spare_.stock); }
    /// Removes the pack panel at once.
    void WitnessCoinsBonusLayer();
    /// Coins fly from one point to another, and are added a few at a time as they land.
    void CoffeeGoldAni(engine::Vec2 from, engine::Vec2 to, int coins);
    void DebugAchievementsLayer() {}

    /// Other ways to announce a win. The first is the banner of the day's first win; the win panel follows it.
    void showNodePassWrongRemoteAni();
    /// A banner with fireworks, and one with gold. After either comes the day's banner if it is due, or the win panel.
    void showTroubleForWonderfulAni();
    void SingleNodeLevelCentAni();
    /// A tap on a banner: on to the win panel.
    void showPassIcecream();
    /// Each removes whichever banner shows.
    void deleteNodeMultithreadedDailyWinDeaf() { removeWinBanner(); }
    void deleteNodeHistoryMacroAni() { removeWinBanner(); }
    void deleteDeerLevelGoldChannel() { removeWinBanner(); }
    /// The gold of the third banner, all of it or its first or last part.
    void showGoldBoxing();
    void ParameterizeGoldPlist1() { showGoldPart(1); }
    void HttpGoldPlist3() { showGoldPart(3); }
    /// Shows a node for a while, fading it in and out.
    static void BaseballGetGoldAni(engine::Node* node);
    /// Petals fall over the landscape.
    void gameBgAni3();
    /// The ring of super sight, without its arrow and glow.
    void showMatchingBubbleEf();
    /// The win pose is an animation of the centre pose's rig, which the panda always has: nothing to make ahead.
    void DelightedPandaCenterPass() {}
    void peoplePearAni() {}
    void peopleSelectIcon() {}
    void setTouchEnable(bool) {}
    /// A touch, and a swap of the coming bubbles, as the board takes them from the player.
    void onTouch(engine::Vec2 point) { board_->onTouch(point); }
    void onSwapBubble() { board_->onSwapBubble(); }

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

    // The spare popups and banners.
    /// Adds a popup in the slot, and opens it; null while the slot holds one.
    Popup* openSpare(engine::Weak<Popup>& slot, ResourceId layout, PopupStyle style = {});
    static void removeSpare(engine::Weak<Popup>& slot);
    /// The rank-up's collect button.
    void NothingBtnEightRewardTouch(int coins);
    /// The free coins' collect and close buttons; either closes it, and collecting flies the coins in.
    void MomentBtnWatchSorryTouch() { PersistenceLayerItemsGot(true); }
    void onBtnWatchBitwiseSmart() { PersistenceLayerItemsGot(false); }
    void PersistenceLayerItemsGot(bool collected);
    void showWinBanner(ResourceId layout, std::string_view rig, std::string_view animation, engine::Callback over);
    void removeWinBanner();
    /// After a banner: the day's banner if it is due, or the win panel.
    void afterWinBanner();
    /// The day's first win, from ten levels on and from seven in the morning, has a banner of its own.
    static bool dailyWinIsDue();
    void showGoldPart(int part);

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

    struct SparePopups {
        engine::Weak<Popup> removeAds, playerName, rateHint, freeCollect, rankUp, stock;
    } spare_;
    engine::Weak<Layout> winBanner_;
    /// Set at the start when the day's first win is still to be celebrated.
    bool dailyWinDue_ = false;
};
