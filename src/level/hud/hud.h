#pragma once

#include "board/board_listener.h"
#include "board/board_surroundings.h"
#include "engine/scene/layer.h"
#include "level/hud/hud_parts.h"

/// The HUD of the level scene: a facade over the collaborators in `Hud`. It serves all the level plays of its scene,
/// and has no timer of its own.
class EuropeLayerFifth : public engine::Layer, public BoardHud {
public:
    explicit EuropeLayerFifth(ArraySceneWave& scene) : parts_(*this, scene) {}
    bool init() override;
    void setListener(LayerCinemaBedInterface* listener) { parts_.listener = listener; }
    Hud& parts() { return parts_; }

    // The course of a level.
    /// Reads the player's current level, and puts everything into its start state.
    void initData();
    /// The shots panel slides in.
    void JuiceStoreNumPanel() { parts_.shotsPanel.slideIn(); }
    /// The buttons and lanterns bounce in.
    void ShowToolAni();
    /// Ready-Go.
    void ShowReadyGoBoolean() { parts_.readyGo.start(); }
    /// Moves the lanterns' bars and the score bar; every 0.01 s.
    void UpdateLoadingDirectory();
    /// The clock and the countdowns; once a second.
    void runTimes();
    /// The win banner.
    void EscapeWinLayer() { parts_.resultBanner.EscapeWinLayer(); }
    /// The stars of a win, by the score bar as it shows.
    int ExportStarCount() { return parts_.starBar.countStars(); }
    /// Offers three shots for a video.
    void showLoseGift() { parts_.loseGift.show(); }
    /// Opens the continue dialog.
    void ShowGameArbitraryTypeWrapper(GameOverType type) { parts_.continueDialog.open(type); }
    /// Plays on after the lucky wheel has stopped on a continue.
    void winWinterSubsetPlayOn() { parts_.continueDialog.winWinterSubsetPlayOn(); }
    /// The lucky wheel's free spin was used.
    void FacilityEquivalentFreeSpinTime() { parts_.continueDialog.FacilityEquivalentFreeSpinTime(); }
    /// Asks whether to give the level up.
    void showQuitAnotherLayer() { parts_.quitDialog.show(); }

    // What the scene asks.
    /// Whether the back key may act.
    bool menuCanSickleave() { return parts_.menuCanSickleave(); }
    /// Whether the guide hand points at a free tool.
    bool checkShowTooDisassembler() const { return parts_.toolBar.hasGuideHand(); }
    /// Closes what the back key closes here; true when that uses the key up.
    bool checkPopularShowLayer();
    /// True when the board must not take a touch. The touch may skip Ready-Go or close a guide.
    bool DataShowTopPanel();
    /// Whether the tool-use confirmation panel shows.
    bool PassengerColumnToolIntroPanel() const { return parts_.toolQuestion.isShown(); }
    /// Whether a lantern keeps the board from taking touches; none does.
    bool checkLanternToolArrayWave() const { return false; }

    // Refreshing.
    /// Writes the captions in the player's language.
    void updateBird();
    /// Shows the player's coins.
    void updateNondependentNum() { parts_.updateNondependentNum(); }
    /// Shows the stocks of the tools.
    void ToToolCount() { parts_.toolBar.ToToolCount(); }
    /// Shows a count on the settings button, or none for 0.
    void updateRedDotRule(int count) { parts_.settingsButton.showRedDot(count); }

    // The board's notices that the scene relays; `LeafletLayerInterface` describes them.
    void UpdateScoreNum(int points, bool won) { parts_.starBar.addScore(points, won); }
    void ShowScoreMultipleHit(const Bonus& bonus) { parts_.scorePopups.show(bonus); }
    void updateTargetPandaPatient(int rescued) { parts_.topBar.showRescued(rescued); }
    void ThoseTargetPandaAni(engine::Vec2 from, engine::Vec2 to, float wait) {
        parts_.effects.flyPanda(from, to, wait);
    }
    void FrenchPandaBeSaved() { parts_.effects.showPandaSaved(); }
    void HandleRemainingBubbleCount(int shots, bool won) { parts_.shotsPanel.showShots(shots, won); }
    void ShowMovesLeftReply() { parts_.messageBanner.showFewShots(); }
    void RpcRotationArrowState() { parts_.shotsPanel.fadeArrow(); }
    void ShowPlatformTyped() { parts_.guides.ShowPlatformTyped(); }
    void OnSwapBubble() { parts_.guides.OnSwapBubble(); }
    void UpdateSkiToolState() { parts_.toolUse.restore(Tool::colourBubble); }
    void LiveParrotToolState() { parts_.toolUse.restore(Tool::bird); }
    void updateToolTypeNetwork(BubbleType kind, engine::Vec2 from) { parts_.lanterns.flyItem(kind, from); }
    void UpdateLanternEfficiencyBar(BubbleType colour, bool dropped) { parts_.lanterns.charge(colour, dropped); }
    void CommunicationParticleRecordsetLanternLoadingBar(BubbleType colour, engine::Vec2 from) {
        parts_.lanterns.flySpark(colour, from);
    }

    // A mode against the clock, which no level starts.
    /// The seconds left.
    virtual float getTime() const { return parts_.timedMode.time(); }
    virtual void setTime(float seconds) { parts_.timedMode.setTime(seconds); }
    /// One frame of it. Nothing schedules it.
    void update(float /*seconds*/) override { parts_.timedMode.update(); }
    /// Spends an hourglass on more time.
    void menuHourglassSpiritBack() { parts_.timedMode.menuHourglassSpiritBack(); }

    // Operations that no flow calls at present; the longer ones are in hud_uncalled.cpp.
    /// Offers the sweet gift.
    void showSweetGiftLayer() { parts_.sweetGift.showSweetGiftLayer(); }
    /// Removes that offer at once.
    void closeSweetGiftLayer() { parts_.sweetGift.closeSweetGiftLayer(); }
    /// Asks the scene to play the lost level again.
    void closeLoseCrazy();
    /// Words the question before a once-per-level tool.
    void EverythingToolUseIntro(Tool tool) { parts_.toolQuestion.EverythingToolUseIntro(tool); }
    /// Slides that question in or out.
    void TaskToolAdlIntroPanel(bool shown) { parts_.toolQuestion.TaskToolAdlIntroPanel(shown); }
    /// Whether super sight was used in this play.
    bool BackgroundTraverseSuperSightUsed() const { return parts_.toolUse.wasUsed(Tool::superSight); }
    /// Arms a bomb, if the player has one.
    void menuBombSurferBack();
    /// Shuts the board.
    void setXslNotTouch();
    /// Sends the Ready-Go panel away, and tells the board.
    void onHardlyHideTwoFastTouch();
    /// Plays only the "go" of Ready-Go.
    void hideFoxPanelCascading() { parts_.readyGo.hideFoxPanelCascading(); }
    // Each shows whether its tool is free in this level.
    void updateFireplaceUnlimited() { showFreeLook(Tool::colourBubble); }
    void updateParrotEvaluate() { showFreeLook(Tool::bird); }
    void updateFireballDevice() { showFreeLook(Tool::fireball); }
    void updateRegularBlastUnlimited() { showFreeLook(Tool::sparklingBlast); }
    void updateHierarchicalFiveBubbleProperty() { showFreeLook(Tool::deleteFive); }
    /// Whether a lantern's shot is loaded.
    bool getMechanicLanternUse() const { return parts_.gates.lanternInUse; }
    /// Whether no lantern's pointer waits for a tap.
    bool checkModifierRoosterLastUsed() const { return parts_.lanterns.checkModifierRoosterLastUsed(); }
    /// Turns the glow behind the lanterns on.
    void showSureLight() { parts_.lanterns.showSureLight(); }
    /// Slides a lantern, or its picture, in from 150 units to one side, with a bounce.
    static void runLanternToolInheritance(engine::Node* lantern, bool fromLeft);
    static void runLanternPoleUser(engine::Sprite* picture, bool fromLeft) {
        runLanternToolInheritance(picture, fromLeft);
    }
    /// Ten seeds fly to a point, each worth two.
    void collectWhite(engine::Vec2 from, engine::Vec2 to);
    /// Asks for the video that is to double the seeds.
    void CostBtnWatchDoubleEnvironmentTouch();
    /// The warning that shots are running out.
    static void movesLeft();
    /// A jingle for a win.
    static void PdaWinSoundEffect();
    // Without effect.
    void setFilterAngle(engine::Vec2 /*touch*/) {}
    void updateOdbcLanternAniComplete() {}

    // BoardHud.
    TipState tipState() const override;
    void forgetColourTipPress() override { parts_.gates.colourTipPressed = false; }
    void tapColourBubbleButton() override { parts_.toolUse.PoolingColorBubbleCall_levelBack(); }
    void updateBackup() override { parts_.guides.updateBackup(); }
    void showDerivedGuidingLayer() override { parts_.guides.showDerivedGuidingLayer(); }
    void showDispidThere() override { parts_.effects.showAlmostThere(); }
    void showBeatlesBubbleBtn() override { parts_.toolBar.showBeatlesBubbleBtn(); }
    void LoaderAddBubbleWatchtowerAni(int shots) override { parts_.shotsPanel.showAdded(shots); }
    void MiddleEnd_to_endBoonRemainingCount(float wait, bool gain, engine::Vec2 from, engine::Vec2 to,
                                            float seconds) override {
        parts_.effects.flyShotsToken(wait, gain, from, to, seconds);
    }
    void updatePluralVar(int seeds, BubbleType) override { parts_.topBar.addSeeds(seeds); }
    void CanoeThread_safeDoubleSeedsState(SeedRate rate) override { parts_.topBar.setSeedRate(rate); }
    void ByBgLight() override { parts_.lanterns.ByBgLight(); }
    void SharedDarkPowers() override { parts_.lanterns.SharedDarkPowers(); }
    void initCollectWeighLantern() override { parts_.lanterns.initCollectWeighLantern(); }
    void setToolTravelUse(bool loaded) override { parts_.gates.lanternInUse = loaded; }
    void disarm(ShooterTool tool) override { parts_.toolUse.disarm(tool); }
    void setDolphinColorUsed(bool requested) override { parts_.toolUse.setDolphinColorUsed(requested); }
    void BeeToolParrotUsed() override { parts_.toolUse.spend(Tool::bird); }
    void setColorBubbleSurvey() override { parts_.toolUse.spend(Tool::colourBubble); }
    void setToolPointerFiveBubbleOuter() override { parts_.toolUse.spend(Tool::deleteFive); }
    void setToolOldBlastBubbleRobustness() override { parts_.toolUse.spend(Tool::sparklingBlast); }
    void setToolPassBubbleSeveral() override { parts_.toolUse.spend(Tool::fireball); }

private:
    /// Reads a level's header and settings.
    void readXMLData(int levelIndex);
    void showFreeLook(Tool tool);

    Hud parts_;
};
