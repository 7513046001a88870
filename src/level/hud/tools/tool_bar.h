#pragma once

#include <map>

#include "level/hud/tools/tool_button.h"

struct Hud;

/// The look of the foot of the HUD: the tool buttons, the add-shots offer and the promo button. `ToolUse` acts on taps.
class ToolBar {
public:
    explicit ToolBar(Hud& hud);

    ToolButton& button(Tool tool) { return buttons_.at(tool); }
    bool isFreeInLevel(Tool tool) const { return freeTool_ == tool; }
    bool unlimitedToolsActive() const { return unlimited_; }

    /// A level play starts: reads what it offers, lays the bar out and hides it.
    void reset();
    /// The buttons bounce in.
    void ShowToolAni();
    /// The used super swap leaves the bar.
    void dropSwap();
    /// Writes the captions in the player's language.
    void updateBird();

    /// Puts the guide hand on a tool that is free in this level.
    void showToolRoom();
    bool hasGuideHand() const { return guideHand_ != nullptr; }
    /// Takes it away.
    void BrightlyToolGuide();

    /// Shows the stocks again, after a grant.
    void ToToolCount();
    /// Shows the unlimited period if one runs, and else the stocks.
    void updateAdd_inCairoTimeState();
    /// Counts that period down.
    void tickSecond();

    void toggleSwapOptions();
    void hideSwapOptions() { swapOptions_->setVisible(false); }
    /// Pops the add-shots offer in.
    void showBeatlesBubbleBtn();
    /// Hides it.
    void hideEncapsulationBubbleBtn() { setAllVisible({addShots_, addShotsPrice_}, false); }

private:
    /// Decides what the bar holds, and lays it out.
    void updateToolTypeNetwork();
    /// Writes every badge.
    void updateToolResolutionState();
    /// Reads whether an unlimited period runs, and shows that.
    void ConstructToolInlineTimeState();

    Hud& hud_;
    engine::Node* bar_;
    std::map<Tool, ToolButton> buttons_;
    engine::Node* swapOptions_;
    engine::Widget* addShots_;
    engine::Widget* addShotsPrice_;
    engine::Node* guideMask_;
    engine::Node* guideHand_ = nullptr;

    BarFacts facts_;
    std::vector<Tool> tools_;
    std::optional<Tool> freeTool_;
    bool promoAllowed_ = false;
    bool promoInBar_ = false;
    bool unlimited_ = false;
};
