#pragma once

#include "engine/ui/label.h"

/// The next number of the surplus label on its way down to `left` after a build: a tenth while it is long, a
/// fifth from 10, then `left` itself.
int surplusCountDown(int shown, int left);

/// The label of the surplus experience, which counts toward a new value.
class ExperienceCounter {
public:
    explicit ExperienceCounter(engine::Label* label) : label_(label) {}

    /// Shows a value at once.
    void show(int value);
    /// Counts down to what is left after a build.
    void countDownTo(int left);
    /// Adds to the value that it counts up to.
    void setChurchNum(int added);
    engine::Vec2 worldPosition() const { return label_->worldPosition(); }

private:
    /// Runs the count, one step of `next` at a time, until that gives `target`.
    void CheckinExperienceCount(int target, int (*next)(int shown, int target));

    engine::Label* label_;
    int countUpTarget_ = 0;
};
