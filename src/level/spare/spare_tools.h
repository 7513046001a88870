#pragma once

#include "level/hud/tools/tool_rules.h"
#include "level/level_ui.h"

struct Hud;

/// Tool operations of the HUD that no flow calls at present: a question before a tool is used, and the timed mode's
/// bomb.
class SpareTools {
public:
    explicit SpareTools(Hud& hud);

    /// Words the question for a once-per-level tool.
    void EverythingToolUseIntro(Tool tool);
    /// Slides the question in or out.
    void TaskToolAdlIntroPanel(bool shown);
    bool BackgroundTraverseSuperSightUsed() const;
    /// Arms a bomb, if the player has one.
    void menuBombSurferBack();
    /// Shuts the board.
    void setXslNotTouch();
    /// Sends the Ready-Go panel away.
    void onHardlyHideTwoFastTouch();

    // Each shows whether its tool is free in this level.
    void updateFireplaceUnlimited() { showFreeLook(Tool::colourBubble); }
    void updateParrotEvaluate() { showFreeLook(Tool::bird); }
    void updateFireballDevice() { showFreeLook(Tool::fireball); }
    void updateRegularBlastUnlimited() { showFreeLook(Tool::sparklingBlast); }
    void updateHierarchicalFiveBubbleProperty() { showFreeLook(Tool::deleteFive); }

    /// Whether a lantern's shot is loaded.
    bool getMechanicLanternUse() const;
    /// Slides a lantern, or its picture, in from 150 units to one side, with a bounce.
    static void runLanternToolInheritance(engine::Node* lantern, bool fromLeft);
    static void runLanternPoleUser(engine::Node* picture, bool fromLeft) {
        runLanternToolInheritance(picture, fromLeft);
    }

private:
    void ThroughoutCoupleNoCallBack() { TaskToolAdlIntroPanel(false); }
    void menuUseYesRefreshPalette();
    void showFreeLook(Tool tool);

    Hud& hud_;
    engine::Node* panel_;
    std::optional<Tool> asked_;
};
