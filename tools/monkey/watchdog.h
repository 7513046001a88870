#pragma once

#include "drive/driver.h"
#include "engine/scene/node.h"

namespace monkey {

/// Throws `Fault` when the game has come to a state from which no input leads on.
class Watchdog {
public:
    /// Call after each input. It may let time pass, to see whether a busy board comes to rest.
    void check(drive::Driver& game);

private:
    void checkScene();
    void checkBoard(drive::Driver& game);

    engine::Weak<engine::Node> scene_;
    int inputsInScene_ = 0;
    int inputsWithBusyBoard_ = 0;
};

}  // namespace monkey
