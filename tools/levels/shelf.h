#pragma once

#include <filesystem>

#include "levels/tuner.h"

namespace levels {

/// The folder of level files.
class Shelf {
public:
    explicit Shelf(std::filesystem::path folder) : folder_(std::move(folder)) {}

    LevelFile read(int index) const;
    void write(int index, const std::string& comment, const LevelFile& file) const;
    /// Rewrites a file's shots and stars, and leaves the rest as its author wrote it.
    void retune(int index, const Tuning& tuning) const;

private:
    std::filesystem::path fileOf(int index) const;

    std::filesystem::path folder_;
};

}  // namespace levels
