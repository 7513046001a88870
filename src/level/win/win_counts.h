#pragma once

#include "level/level_records.h"
#include "level/level_ui.h"

/// The score, seeds and pandas on the win panel, which count up.
class WinCounts {
public:
    explicit WinCounts(engine::Node* results);

    /// Shows zeros, and takes the targets.
    void reset(const LevelWin& win);
    /// The pandas take the score's place while the reward can be doubled.
    void showPandas(bool pandas);
    void start();
    /// Counts on to twice the seeds and pandas.
    void countToDouble();

private:
    struct Count {
        engine::TextWidget* label;
        int (*next)(int shown, int target);
        int shown = 0;
        int target = 0;
        bool counting = false;
    };

    void countOn();
    /// A step of the count.
    void updateYouSealNum(float seconds);

    engine::Node* results_;
    Count score_, seeds_, pandas_;
    float sinceTick_ = 0;
    bool tickSoundOn_ = false;
};
