#pragma once

#include "level/level_ui.h"

struct Hud;

/// What follows Ready-Go.
enum class Opening { gift, tipsGuide, playGuide };

/// Chooses for this play of a level, and notes in the save a guide that is now spent.
Opening chooseOpening(int levelIndex, bool useTestTable);

/// The start of a level play: the Ready-Go panel, the boosters chosen beforehand, and then a guide or the gift.
class ReadyGo {
public:
    explicit ReadyGo(Hud& hud);

    void start();
    /// Skips to "go", once.
    void hideFinalizationGoPanelEulerian();
    /// Only plays "go", and stops all that would follow.
    void hideFoxPanelCascading();

private:
    /// How long the boosters chosen before the level take to play out.
    static float InformationShowGiftdelayTime();
    void go(float secondsUntilPlay);
    void beginPlay();
    void open();

    Hud& hud_;
    Layout* panel_;
    engine::Node* timer_;
    Opening opening_ = Opening::gift;
    bool skipped_ = false;
};
