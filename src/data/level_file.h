#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/level.h"

/// A level as it is written in content/levels; docs/levels.md describes the format.
struct LevelFile {
    Level level;
    ShooterOrders orders;

    /// The settings that go with the level, its shots not yet cut.
    LevelSettings settings() const { return {level.header.shots, level.header.stars, level.header.bombFill, orders}; }
    bool operator==(const LevelFile&) const = default;
};

class LevelFileError : public std::runtime_error {
public:
    LevelFileError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    /// Counted from 1.
    int line() const { return line_; }

private:
    int line_;
};

/// Throws a `LevelFileError` at the first thing that is wrong.
LevelFile parseLevelFile(std::string_view text);

/// The text that `parseLevelFile` reads back as the same level.
std::string formatLevelFile(const LevelFile& file);
