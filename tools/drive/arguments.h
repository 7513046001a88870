#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/wall_clock.h"
#include "engine/io/store.h"

namespace drive {

/// The words of a command after its name. A word that is not what it is read as throws `Error`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    std::size_t count() const { return words_.size(); }
    const std::string& word(std::size_t index) const { return words_.at(index); }
    int integer(std::size_t index) const;
    double number(std::size_t index, double lowest, double highest) const;
    /// The first two words.
    engine::Vec2 point() const;
    /// An int, "true" or "false".
    engine::Store::Value storeValue(std::size_t index) const;

private:
    std::vector<std::string> words_;
};

/// Reads "2026-03-01T10:15:07".
engine::DateTime parseDateTime(const std::string& text);

}  // namespace drive
