#pragma once

#include "core/ui/popup.h"
#include "level/level_records.h"

/// Shows the seeds and pandas that a video has earned once more. It opens as it is made, and removes itself.
class DoubledReward : public Popup {
public:
    /// `collected` is called when it has paid and closed.
    DoubledReward(const LevelWin& win, engine::Callback collected);

private:
    /// The collect button.
    void MomentBtnWatchSorryTouch();

    LevelWin win_;
    engine::Callback collected_;
};
