#pragma once

#include "level/hud/tools/tool_rules.h"
#include "level/level_ui.h"

/// A tool's button and its badge: the stock, or the price, or the mark of a free tool or of an unlimited period.
class ToolButton {
public:
    ToolButton(engine::Node* bar, const ToolKind& kind, int price);

    engine::Widget* widget() const { return button_; }
    /// The super swap's mark for a video; null for the other tools.
    engine::Widget* videoMark() const { return videoMark_; }
    bool showsPrice() const { return priceMark_->visible(); }

    /// A level play starts.
    void reset(bool freeInLevel);
    /// Shows whether it is free in this level, and its stock or price to match.
    void showFreeInLevel(bool freeInLevel, int stock);
    /// Bounces in, with the tool's own decoration.
    void runConcreteToolAni();
    void showStock(int stock);
    void showArmed(bool armed) { armedMark_->setVisible(armed); }
    /// Only once-per-level tools take part in a period.
    void setUnlimited(bool unlimited);
    void showTimeLeft(int seconds);
    /// A unit has come back, or come in.
    void sparkle();
    /// Writes the captions in the player's language.
    void updateBird();

private:
    const ToolKind& kind_;
    engine::Widget* button_;
    engine::Node* countMark_;
    engine::TextWidget* count_;
    engine::Node* priceMark_;
    engine::Widget* videoMark_ = nullptr;
    engine::Node* armedMark_;
    engine::Node* freeMark_;
    engine::Node* periodMark_;
    engine::Node* decoration_;
};
