#pragma once

#include <map>
#include <string>

#include "drive/driver.h"
#include "engine/base/random.h"

namespace monkey {

/// A level is in play, with no popup or drawer over it.
bool levelIsUncovered(const drive::Driver& game);

/// The monkey's touches. Each call returns what it did, in a few words.
class Hands {
public:
    explicit Hands(std::uint64_t seed) : random_(seed) {}

    /// Prefers the buttons that it has tapped least; taps anywhere when there is none.
    std::string tapButton(drive::Driver& game, int times = 1);
    std::string tapAnywhere(drive::Driver& game);
    std::string drag(drive::Driver& game);
    /// Shoots or swaps; taps a button when no board is in reach.
    std::string shoot(drive::Driver& game, bool aiming);

    /// How often each button has been tapped, by path.
    const std::map<std::string, int>& taps() const { return taps_; }

private:
    engine::Vec2 anyPoint();

    engine::Random random_;
    std::map<std::string, int> taps_;
};

}  // namespace monkey
