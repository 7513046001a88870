#pragma once

#include "level/level_ui.h"

struct Hud;

/// Operations of the HUD that no flow calls at present: a mode against the clock, and a few effects and offers.
class SpareHud {
public:
    explicit SpareHud(Hud& hud) : hud_(hud) {}

    /// The seconds left in the timed mode.
    float getTime() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    /// One frame of the timed mode, which shows its time on the level clock and ends the game at zero.
    void update();
    /// Spends an hourglass on thirty more seconds.
    void menuHourglassSpiritBack();

    /// Ten seeds fly to a point, each worth two.
    void collectWhite(engine::Vec2 from, engine::Vec2 to);
    /// Asks for the video that is to double the seeds.
    void CostBtnWatchDoubleEnvironmentTouch();
    /// The warning that shots are running out.
    static void movesLeft();
    /// A jingle for a win.
    static void PdaWinSoundEffect();

private:
    static constexpr float fullTime = 60;

    Hud& hud_;
    float time_ = fullTime;
};
