#pragma once

#include <string>
#include <vector>

#include "data/level_file.h"

namespace levels {

/// What is wrong with a level in this place, a line for each broken rule.
std::vector<std::string> faultsOf(int index, const LevelFile& file);

}  // namespace levels
