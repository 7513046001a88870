#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// A moment on the local calendar.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// 0 on the first of January.
    int dayOfYear() const;
    /// 0 on Sunday.
    int weekday() const;
    bool operator==(const DateTime&) const = default;
};

/// The time of day: the system's, until it is replaced by a simulated one that advances with the steps.
class WallClock {
public:
    /// Seconds since 1970.
    std::int64_t seconds() const;
    std::int64_t microseconds() const;
    DateTime local() const;

    /// Leaves the system's clock and time zone for good, and goes on from `start`.
    void simulate(const DateTime& start);
    /// Moves a simulated clock forward or back; the system's is left alone.
    void advance(double seconds);

private:
    std::optional<std::int64_t> simulatedStart_;
    double simulatedElapsed_ = 0;
};

WallClock& wallClock();

}  // namespace engine
