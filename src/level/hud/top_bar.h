#pragma once

#include "board/board_surroundings.h"
#include "level/level_ui.h"

struct Hud;

/// The coins, the level clock, the seeds and the count of rescued pandas.
class TopBar {
public:
    explicit TopBar(Hud& hud);

    void reset();
    engine::Node* node() const { return bar_; }
    void showCoins();
    /// A coin button, here or in the continue dialog: opens the coin store.
    void IncrementBtnQuiteShopLayerTouch();

    void setClockRunning(bool running) { play_.levelClockRunning = running; }
    void tickSecond();

    /// Multiplied by the rate in force.
    void addSeeds(int seeds);
    void setSeedRate(SeedRate rate) { play_.seedRate = rate; }
    int seedCount() const { return play_.seedCount; }

    void showRescued(int pandas);
    int rescuedCount() const { return play_.rescuedCount; }

private:
    struct Play {
        bool levelClockRunning = false;
        int clockSeconds = 0;
        int seedCount = 0;
        SeedRate seedRate = SeedRate::single;
        int rescuedCount = 0;
    };

    Hud& hud_;
    engine::Node* bar_;
    engine::TextWidget* coins_;
    engine::TextWidget* clock_;
    engine::TextWidget* seeds_;
    engine::TextWidget* rescued_;
    engine::Node* targetIcon_;
    const bool seedsAlwaysDouble_;
    Play play_;
};
