#pragma once

#include "level/level_ui.h"

struct Hud;

/// A mode against the clock, which no level starts at present: a minute that runs down on a bar, a warning over the
/// last five seconds, and hourglasses that buy more time.
class TimedMode {
public:
    static constexpr float fullTime = 60;

    explicit TimedMode(Hud& hud);

    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    /// One frame: the time runs down, and the game is over at zero.
    void update();
    /// Spends an hourglass on thirty more seconds, and makes its button spend the next.
    void menuHourglassSpiritBack();

private:
    /// Writes the time, the bar and the level.
    void showTime();
    /// Over the last seconds the warning drops in and its clock turns.
    void warn();
    void timeRiverFunc();

    Hud& hud_;
    engine::TextWidget* seconds_;
    engine::LoadingBar* bar_;
    engine::Node* marker_;
    engine::TextWidget* level_;
    engine::Node* warning_;
    engine::Vec2 warningHome_;
    engine::Widget* hourglass_;
    float time_ = fullTime;
};
