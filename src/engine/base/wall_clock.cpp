/*
 * Tells the time from the system clock or, once a simulated start is set, from that start plus the
 * seconds added since. Both modes go through one microsecond count, from which seconds and
 * calendar fields derive.
 */
#include "engine/base/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/per_run.h"

namespace engine {
namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;

std::chrono::sys_days dateOf(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

}  // namespace

int DateTime::dayOfYear() const {
    // Subtracting whole dates takes care of leap years: 1 March gives 60 in a leap year and 59
    // otherwise.
    return static_cast<int>((dateOf(year, month, day) - dateOf(year, 1, 1)).count());
}

int DateTime::weekday() const {
    return static_cast<int>(std::chrono::weekday(dateOf(year, month, day)).c_encoding());
}

std::int64_t WallClock::microseconds() const {
    if (simulatedStart_) {
        return *simulatedStart_ * microsecondsPerSecond + std::llround(simulatedElapsed_ * microsecondsPerSecond);
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::int64_t WallClock::seconds() const {
    return microseconds() / microsecondsPerSecond;
}

DateTime WallClock::local() const {
    const std::time_t now = seconds();
    std::tm fields{};
    // The simulated start was counted as though its fields were UTC, so UTC gives them back
    // unchanged.
    if (simulatedStart_) {
        gmtime_r(&now, &fields);
    } else {
        localtime_r(&now, &fields);
    }
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

void WallClock::simulate(const DateTime& start) {
    const std::chrono::seconds midnight = dateOf(start.year, start.month, start.day).time_since_epoch();
    // For example, 01:00:00 on 2 January 1970 becomes 86400 + 3600 = 90000.
    simulatedStart_ = midnight.count() + start.hour * 3600 + start.minute * 60 + start.second;
    simulatedElapsed_ = 0;
}

void WallClock::advance(double seconds) {
    simulatedElapsed_ += seconds;
}

WallClock& wallClock() {
    static PerRun<WallClock> clock;
    return *clock;
}

}  // namespace engine
