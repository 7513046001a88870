#pragma once

#include <filesystem>

#include "engine/io/store.h"

namespace engine {

/// Where the assets of the running program are: share/plimbo, beside the folder that it lies in.
std::filesystem::path installedAssets();

/// Opens the files and the store for this run. `data` is made if need be, and holds the save and a folder of
/// downloads. Throws std::runtime_error, with a line for the player, when the assets or the save can't be had.
void openInstallation(const std::filesystem::path& assets, const std::filesystem::path& data,
                      Store::Reporter reportSaveProblem = {});

}  // namespace engine
