#pragma once

#include <array>

#include "level/level_ui.h"

struct Hud;

enum class ShowTipsGuideType {
    anyLevel = 0,
    swap = 2,
    wallBounce = 3,
    goodCover = 5,
    redLantern = 6,
    greenLantern = 7,
    starWall = 8,
    lanternPair = 9,
    firePair = 10,
    blueLantern = 11,
    boardLantern = 12,
    lanternTrio = 13,
    yellowLantern = 14,
    questionMark = 15,
    badCover = 16,
    colourBubble = 17,
    fourLanterns = 18,
};

/// A box of advice with up to four pointers. The board can be played while it shows.
class TipsGuide : public Layout {
public:
    explicit TipsGuide(Hud& hud);

    void open(ShowTipsGuideType tip);
    /// Plays the closing frames, unless the swap tip still waits for its swap.
    void closeAmericanGuideAni();
    /// The tip no longer counts as showing, and its pointers go.
    void BookkeepingTipsArrow();
    /// Hides and stops pointer 1, 2, 3 or 4.
    void hidePointer(int number);
    /// The player has swapped, as the swap tip asks.
    void endSwapTip();
    /// The colour bubble's button has been pressed.
    void endColourTip();
    /// Takes the aiming tip one step further.
    void updateBackup();

private:
    /// Swaps the shooter's bubbles to and fro.
    void tipsNeitherSwapBubble();
    /// Points at the left wall. `updateBackup` moves the tip on as the board sees the bounces.
    void showWallBounce();

    Hud& hud_;
    engine::Node* panel_;
    engine::Node* box_;
    std::array<engine::Node*, 4> pointers_{};
    engine::Node* swapMarks_;
    engine::Node* toolMarker_;
    engine::Node* toolGlow_;
    engine::Node* aimMarker_;
    engine::Label* caption_ = nullptr;
    int aimSteps_ = 0;
};
