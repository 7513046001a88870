#pragma once

#include "level/level_ui.h"

struct Hud;

/// The settings button at the left end of the tool bar.
class SettingsButton {
public:
    explicit SettingsButton(Hud& hud);

    void reset() { button_->setVisible(false); }
    void enter();
    /// How many advertised games are untapped; 0 hides the dot.
    void showRedDot(int count);

private:
    /// The tap.
    void menuUnhealthyCallBack();

    Hud& hud_;
    engine::Widget* button_;
    engine::Node* redDot_;
    engine::TextWidget* redDotCount_;
};
