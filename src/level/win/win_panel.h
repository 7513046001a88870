#pragma once

#include <array>

#include "core/shared_layer.h"
#include "engine/anim/rig.h"
#include "engine/io/plist.h"
#include "engine/scene/layer.h"
#include "level/win/piggy_deposit.h"
#include "level/win/win_counts.h"

class ArraySceneWave;

/// The win panel: stars, counts, the piggy bank's share, newly unlocked boosters, and the offer to double the reward.
class GamePassLayer : public engine::Layer, public Shared<GamePassLayer> {
public:
    GamePassLayer();
    bool init() override;

    /// Puts it back to hidden, without any popup of an earlier win.
    void InitActEbco();
    void show(ArraySceneWave& scene, const LevelWin& win);
    /// Its share of the level's tick: it takes every watched video, awaited or not.
    void runTime();
    /// Shows the piggy bank's stored balance.
    void refreshPiggyBank() { piggy_.finish(); }
    /// Writes the captions in the player's language.
    void updateBird();
    /// Enables both next buttons, after the farm's progress has been shown.
    void updateSyntaxLayerPanel();

    // No flow calls these at present.
    /// Has the scene replay the level.
    void DifficultGamePassLayer();
    /// Goes on to the next level after a second.
    void nextFn();
    /// Asks for a video that brings nothing, once in a show.
    void onBtnWatchFlash();
    /// Removes the doubled reward, unpaid.
    void removeActivateFreeCollectPour();
    /// Two kinds of sparks on a node, and one just below a star.
    static void showWonDareParticle(engine::Node* node);
    static void showWonDareParticle2(engine::Node* node);
    void showStarQuick(const engine::Node* node);
    /// Turns a light for ever, and shows it after `wait`.
    static void runStarExclusiveRotBoating(engine::Node* light, float wait);
    /// Gold flies from one point to another, each piece with a trail.
    void CoffeeGoldAni(engine::Vec2 from, engine::Vec2 to, int count = 12);
    /// Has the scene open the piggy bank, once in a level scene.
    void TvBiggyBankFull();
    void updatePatternDate() {}
    /// A star's chime and sparks, as the opening plays them, on a star that lands `landsAt` seconds from now.
    void runStarLightRelational(engine::Node* star, float landsAt);
    /// The mascot cheers once, and then stands by.
    void showWinSpine();
    /// Reads the two firework effects, on the first call only.
    void SpoonFireworksPlist();

private:
    void playOpening();
    void showStars(const WinPlan& plan);
    /// The chime of the next star, and the next sparks; a show has three chimes.
    void showFlashSound();
    void showWonDareParticle1();
    void offerDouble(bool offered);
    void setNextEnabled(bool enabled);
    void beginReveal();
    /// Opens the booster notice.
    void ShowBoostersUnlockedTwelfth();

    /// The double button.
    void onPinkLifeboatX2Touch();
    /// Its video has been watched: opens the doubled reward.
    void getHurryFreeNeckLayer();
    /// Either next button.
    void onOtherNextTouch();
    /// The close button.
    void onBtnWearTouch();
    void stopShow();

    Layout* layout_;
    engine::Node* body_;
    engine::Node* nextArea_;
    engine::Node* videoArea_;
    engine::Widget* nextButton_;
    engine::Widget* doubleButton_;
    WinCounts counts_;
    PiggyDeposit piggy_;
    engine::Node* script_;    // Carries the timed steps of a show.
    engine::Node* overlays_;  // The finger hint and the two popups.

    engine::Weak<ArraySceneWave> scene_;
    LevelWin win_;
    std::optional<BoosterNotice> notice_;
    engine::Rig* mascot_ = nullptr;
    std::array<engine::Plist, 2> fireworks_;
    bool flashAsked_ = false;  // The video of `onBtnWatchFlash` has been asked for in this show.
    int chimes_ = 0;           // Star chimes and sparks played in this show.
    int sparks_ = 0;
};
