#pragma once

#include <stdexcept>

namespace monkey {

/// The game has done something that it never may.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace monkey
