#pragma once

#include <functional>
#include <vector>

namespace levels {

/// Calls `work` with each index, in `processes` processes: a process holds only one run of the game at a time. Reports
/// exceptions on the standard error, and returns whether there were none.
bool inProcesses(const std::vector<int>& indexes, int processes, const std::function<void(int)>& work);

}  // namespace levels
