#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` with 0 to `count` - 1, on all cores. When all are done, rethrows the first exception, if any.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
