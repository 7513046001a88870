#pragma once

#include <utility>

#include "engine/scene/scheduler.h"

namespace engine {

/// Counts a scene's steps or ticks into whole seconds. Sixty steps of 1/60 s, or a hundred ticks of 0.01 s, added up
/// in floats fall just short of one second; this counts them as one, with the same slack as the timers.
class SecondTicker {
public:
    /// Counts on; true once a whole second has been counted.
    bool add(float seconds) {
        counted_ += seconds;
        return counted_ + timeSlack >= 1;
    }
    /// Starts the next second from nothing, dropping what went past the last one, and returns what was counted.
    float restart() { return static_cast<float>(std::exchange(counted_, 0)); }

private:
    double counted_ = 0;
};

}  // namespace engine
