#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// A number or a text to fill into a pattern.
struct Filling {
    Filling(int number) : text(std::to_string(number)) {}
    Filling(std::string_view words) : text(words) {}
    Filling(const std::string& words) : text(words) {}
    Filling(const char* words) : text(words) {}

    std::string text;
};

/// Replaces each "%d", "%02d" (any one-digit width) or "%s" by the next value. Everything else stays as it is, so the
/// pattern may be a translated caption.
std::string fillInAll(std::string_view pattern, std::initializer_list<Filling> values);

/// `fillIn("%d / %d", rescued, target)`.
template <class... Values>
std::string fillIn(std::string_view pattern, const Values&... values) {
    return fillInAll(pattern, {Filling(values)...});
}

// Countdowns. Time that has run out shows as zero.

/// "04:05"; the minutes wrap at an hour.
std::string minutesSeconds(int seconds);
/// "04 : 05"; the minutes wrap at an hour.
std::string spacedMinutesSeconds(int seconds);
/// "47:04:05".
std::string hoursMinutesSeconds(int seconds);

/// The value of the leading digits, after optional white space and a sign; 0 when there are none.
int leadingNumber(std::string_view text);

/// `value` held within the range of an int.
int saturated(long long value);
