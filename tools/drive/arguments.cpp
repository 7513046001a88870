/*
 * Turns the words of a command into numbers, points, stored values and times, and throws an error
 * that quotes the text when it does not fit. Integers and decimals share one strict parser; the
 * range check sits on top of it, and points go through that check too.
 */
#include "drive/arguments.h"

#include <charconv>
#include <chrono>
#include <iomanip>
#include <sstream>

#include "drive/error.h"

namespace drive {
namespace {

constexpr double farthestCoordinate = 1e6;

template <class T>
T parse(const std::string& word, const std::string& kind) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12x" stops at the x and is refused, as is an int too large
    // to hold.
    if (error != std::errc{} || stop != end) throw Error("not " + kind + ": " + word);
    return value;
}

}  // namespace

int Arguments::integer(std::size_t index) const {
    return parse<int>(word(index), "an int");
}

double Arguments::number(std::size_t index, double lowest, double highest) const {
    const auto value = parse<double>(word(index), "a number");
    // NaN fails both comparisons, so the negated form refuses it as well.
    if (!(value >= lowest && value <= highest)) throw Error("out of range: " + word(index));
    return value;
}

engine::Vec2 Arguments::point() const {
    return {number(0, -farthestCoordinate, farthestCoordinate), number(1, -farthestCoordinate, farthestCoordinate)};
}

engine::Store::Value Arguments::storeValue(std::size_t index) const {
    if (word(index) == "true" || word(index) == "false") return word(index) == "true";
    return parse<int>(word(index), "an int, true or false");
}

engine::DateTime parseDateTime(const std::string& text) {
    std::tm fields{};
    std::istringstream in(text);
    in >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    // std::tm counts years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
    const engine::DateTime time{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                fields.tm_hour,        fields.tm_min,     fields.tm_sec};
    // The length test refuses short fields, as in "2026-3-1T10:15:07", which get_time would
    // accept.
    const bool whole = in && in.peek() == EOF && text.size() == std::string_view("2026-03-01T10:15:07").size();
    if (!whole || !(std::chrono::year(time.year) / time.month / time.day).ok()) {
        throw Error("not a time like 2026-03-01T10:15:07: " + text);
    }
    return time;
}

}  // namespace drive
