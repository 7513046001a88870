/*
 * Fills values into patterns and converts between numbers and text. fillInAll walks the pattern
 * once and asks placeholderAt at each position whether a placeholder begins there. The countdowns
 * clamp negative time to zero and take the same path; hoursMinutesSeconds passes the finished
 * minutes and seconds in as text.
 */
#include "core/format.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

struct Placeholder {
    std::size_t length = 0;  // 0 when the text does not begin with one.
    std::size_t width = 0;
};

Placeholder placeholderAt(std::string_view text) {
    if (text.starts_with("%d") || text.starts_with("%s")) return {.length = 2};
    const bool padded =
        text.size() >= 4 && text.starts_with("%0") && text[2] >= '1' && text[2] <= '9' && text[3] == 'd';
    return padded ? Placeholder{.length = 4, .width = static_cast<std::size_t>(text[2] - '0')} : Placeholder{};
}

std::string padded(std::string number, std::size_t width) {
    // Zeros go in after a minus sign: -5 at width 3 becomes -05.
    if (number.size() < width) number.insert(number.starts_with('-') ? 1 : 0, width - number.size(), '0');
    return number;
}

std::string countdown(std::string_view pattern, int seconds) {
    seconds = std::max(seconds, 0);
    // 3725 seconds gives 2 and 5, as the full hour drops out.
    return fillIn(pattern, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string fillInAll(std::string_view pattern, std::initializer_list<Filling> values) {
    std::string filled;
    for (auto next = values.begin(); !pattern.empty();) {
        // Once the values are used up, a further placeholder is copied as plain text. Inserted
        // values are not scanned again, so they may contain %d themselves.
        if (const Placeholder found = placeholderAt(pattern); found.length > 0 && next != values.end()) {
            filled += padded(next++->text, found.width);
            pattern.remove_prefix(found.length);
        } else {
            filled += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return filled;
}

std::string minutesSeconds(int seconds) {
    return countdown("%02d:%02d", seconds);
}

std::string spacedMinutesSeconds(int seconds) {
    return countdown("%02d : %02d", seconds);
}

std::string hoursMinutesSeconds(int seconds) {
    return fillIn("%02d:%s", std::max(seconds, 0) / 3600, minutesSeconds(seconds));
}

int leadingNumber(std::string_view text) {
    return saturated(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

int saturated(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
