#pragma once

#include <stdexcept>

namespace drive {

/// A request that can't be carried out; nothing has changed.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace drive
