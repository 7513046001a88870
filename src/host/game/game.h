#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/java/java_reports.h"
#include "core/java/java_side.h"
#include "engine/io/store.h"

// The whole game, as every host starts it: make an `engine::Runtime`, call `openGameData` and `startGame`, then feed
// the runtime time and input, and the game the Java side's reports (`JavaReports`).

/// Opens the assets, and the save and the downloads in the folder `data`. Throws std::runtime_error, with one line
/// for the player, when the assets are missing or the save cannot be had; `report` hears of lesser problems.
void openGameData(const std::filesystem::path& assets, const std::filesystem::path& data,
                  engine::Store::Reporter report = {});

/// Launches the game; its first scene runs from the next step. `java` must last as long as the run.
/// `server` is an address, "local" or "none"; empty for the one that the game was built with.
void startGame(JavaSide& java, std::string_view server = {});

/// "transition", "home", "level" or "ball-drop"; empty before the first scene.
std::string runningSceneName();
