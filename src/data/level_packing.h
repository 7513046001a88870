#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/level.h"

/// The asset that holds every level's header and grid.
inline constexpr std::string_view levelTableFile = "share/levels.table";

/// The table's bytes: an offset for each level, then the levels, a byte for each plane of each cell.
std::string packLevels(std::span<const Level> levels);

/// Nothing when the table has no such level or is cut short.
std::optional<Level> unpackLevel(std::string_view table, int index);

/// The asset that holds a level's settings, or those of its test variant.
std::string levelSettingsFile(int index, bool testVariant = false);

/// The settings as an XML property list of strings.
std::string formatLevelSettings(const LevelSettings& settings);

/// The keys of that list.
struct SettingsKey {
    static constexpr const char* shots = "remainCount";
    static constexpr const char* stars = "star";
    static constexpr const char* lanternRates = "bombFill";
    /// Followed by the number of the play, from 1.
    static constexpr const char* order = "bubbleOrder";
};
