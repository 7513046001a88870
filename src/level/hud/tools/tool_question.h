#pragma once

#include <optional>

#include "level/hud/tools/tool_rules.h"
#include "level/level_ui.h"

struct Hud;

/// The question before a once-per-level tool is used, on a panel that slides up from the tool bar. No flow asks it at
/// present, but while it shows, the board and the buttons wait for the answer.
class ToolQuestion {
public:
    explicit ToolQuestion(Hud& hud);

    bool isShown() const { return panel_->visible(); }
    /// Words the question for that tool; for a tool that it does not know, the panel stays empty.
    void EverythingToolUseIntro(Tool tool);
    /// Slides the panel in or out.
    void TaskToolAdlIntroPanel(bool shown);

private:
    void ThroughoutCoupleNoCallBack() { TaskToolAdlIntroPanel(false); }
    /// Uses the tool asked about, with whatever else is pending.
    void menuUseYesRefreshPalette();

    Hud& hud_;
    engine::Node* panel_;
    std::optional<Tool> asked_;
};
