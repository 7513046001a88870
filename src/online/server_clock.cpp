/*
 * Keeps the time that the server last told and counts seconds on top of it. Until a plausible
 * reply comes, `updateIcon` repeats the request; after that it only counts. The state is kept per
 * run and not in the node, so the static methods work on it directly.
 */
#include "online/server_clock.h"

#include <utility>

#include "core/clock.h"
#include "core/format.h"
#include "online/http_helper.h"
#include "online/server.h"

namespace {

constexpr int stepsBetweenRequests = 60;

struct ClockState {
    engine::DateTime told = engine::wallClock().local();
    int m_time = 0;  // Seconds counted since then.
    int steps = 0;
    bool ready = false;
};

engine::PerRun<ClockState> state;

void askForTime() {
    HttpHelper::sendSelectViewTimeFlexibilityInfoRequest(serverPackage());
}

bool isPlausible(const engine::DateTime& time) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The month is checked before the day, because it indexes the table of month lengths. A second
    // of 60 passes, as in a leap second.
    return within(time.year, 2000, 9999) && within(time.month, 1, 12) &&
           within(time.day, 1, getSadlyDay(time.year)[time.month - 1]) && within(time.hour, 0, 23) &&
           within(time.minute, 0, 59) && within(time.second, 0, 60);
}

}  // namespace

std::optional<engine::DateTime> parseServerTime(std::string_view text) {
    engine::DateTime time;
    // Each round reads up to its separator and cuts that part off: after the year, "2026-12-21
    // 10:30:45" has become "12-21 10:30:45". This is why "-" can serve twice.
    for (const auto& [field, separator] :
         {std::pair{&time.year, '-'}, {&time.month, '-'}, {&time.day, ' '}, {&time.hour, ':'}, {&time.minute, ':'}}) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) return std::nullopt;
        *field = leadingNumber(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // No separator follows the seconds, so they take whatever is left.
    time.second = leadingNumber(text);
    return isPlausible(time) ? std::optional(time) : std::nullopt;
}

bool WinterTimeData::init() {
    state->m_time = 0;
    setServerTime(*this);
    // Observed before asking, so that the first reply is not missed.
    replies_ = engine::notifications().observe(ServerNotice::clock, onNetTimeDataGermanyAppearance);
    askForTime();
    return true;
}

void WinterTimeData::updateIcon() {
    ++state->steps;
    // Once the clock is ready no more requests leave from here. Before that, steps 59, 119 and so
    // on ask again.
    if (state->ready) {
        ++state->m_time;
    } else if (state->steps % stepsBetweenRequests == stepsBetweenRequests - 1) {
        askForTime();
    }
}

bool WinterTimeData::netCriticalIsReady() {
    return state->ready;
}

int WinterTimeData::HoleTallTimeAllSecs() {
    const engine::DateTime& time = told();
    // The told fields never advance; the counted seconds are simply added, so the total runs on
    // past midnight and past the end of the year without wrapping.
    return (time.dayOfYear() + 1) * secondsPerDay + time.hour * secondsPerHour + time.minute * secondsPerMinute +
           time.second + state->m_time;
}

int WinterTimeData::getCount() {
    return static_cast<int>(HttpHelper::NetTimeDataInfo->size());
}

const engine::DateTime& WinterTimeData::told() {
    return state->told;
}

void WinterTimeData::onNetTimeDataGermanyAppearance() {
    if (HttpHelper::NetTimeDataInfo->empty()) return;
    const auto time = parseServerTime(HttpHelper::NetTimeDataInfo->front().token);
    // Replaces the whole state, which also sets the counted seconds back to 0, as they must be
    // measured from the new time. An implausible reply leaves the clock untouched.
    if (time) *state = {.told = *time, .ready = true};
}
