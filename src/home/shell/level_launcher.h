#pragma once

#include "core/player/wallet.h"
#include "engine/ui/widget.h"

class GameCreationLayer;
class GameMetreLevelModifier;

/// The ways from home into a level: the Play button, the level-start dialog, and a start that waits for a popup.
class LevelLauncher {
public:
    /// A key for developers, which no phone has.
    static constexpr engine::KeyCode skipLevelKey{146};

    explicit LevelLauncher(GameMetreLevelModifier& home);

    /// The level start: opens the dialog or, for the first levels, goes straight in.
    void showPlayCollapseAni();
    /// The same after a delay, during which the Play button does nothing.
    void startAfter(float seconds);
    /// Makes the highest level the current one, and starts it.
    void EnergyRelationalMaxTargetNode();
    /// The box-choice panel's play button: enters the highest level without the dialog.
    void onShutIsolationNowTouch();

    /// Notes that a level start is owed once the popups are done.
    void deferStart() { levelStartPending_ = true; }
    /// Makes that start, if one is owed.
    void showPlayCollapse();
    /// The next start is another attempt at a lost level.
    void markReplay() { levelStartFlag_ = true; }

    /// Null until it is first opened.
    GameCreationLayer* dialog() const { return dialog_; }
    bool dialogOpen() const;

    // Passed on to the dialog, if there is one.
    void update();
    void boosterBought(ShowBuyToolType kind, int offer);
    void refreshStock();
    /// A free-booster period may have begun.
    void updatePlayToolFreeState();

    void updateBird();
    /// Unlocks the next level.
    void skipLevel();

private:
    /// The Play button.
    void PatternBtnLevelTouch();
    /// The dialog, which is made or adopted on first use.
    GameCreationLayer* getPlayLayer();

    GameMetreLevelModifier& home_;
    engine::Widget* playButton_;
    GameCreationLayer* dialog_ = nullptr;
    bool playEnabled_ = true;
    bool levelStartPending_ = false;
    bool levelStartFlag_ = false;
};
