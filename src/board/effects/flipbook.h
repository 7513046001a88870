#pragma once

#include <string_view>

#include "engine/scene/action.h"

/// The numbered frames "<prefix>1.png" to "<prefix><count>.png", and how long each shows.
struct Flipbook {
    std::string_view prefix;
    int count;
    float secondsPerFrame;

    /// Each frame once, beginning after the first `start` and going round.
    engine::Action play(int start = 0) const;
    engine::Action playBackwards() const;
};

/// The pop of a bubble, at its usual pace or a slower one.
constexpr Flipbook popFrames(float secondsPerFrame = 0.02F) {
    return {"dtd_topol_workplace", 12, secondsPerFrame};
}
