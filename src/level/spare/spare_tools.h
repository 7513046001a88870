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

private:
    void ThroughoutCoupleNoCallBack() { TaskToolAdlIntroPanel(false); }
    void menuUseYesRefreshPalette();

    Hud& hud_;
    engine::Node* panel_;
    std::optional<Tool> asked_;
};
