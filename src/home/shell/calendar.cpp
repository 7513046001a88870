/*
 * Resets saved stamps and counters when the calendar moves on. Day and year are compared with the
 * ones last stored, and a difference writes the new value and the resets in one group. The stamps
 * of the daily reward and the free drops are checked separately, against the server's clock.
 */
#include "home/shell/calendar.h"

#include "core/clock.h"
#include "core/player/keys.h"
#include "home/level_start/keys.h"
#include "online/ad_configuration.h"
#include "online/server_clock.h"

namespace {

constexpr BoolKey wasHomeBefore{"gree_primitive"};
constexpr IntKey dayOfLastReset{"pool_opera"};
constexpr std::array dailyCounters{Key::lifeVideosToday,           Key::storeVideosToday,    Key::freeCoinsVideosToday,
                                   LevelStartKey::giftVideosToday, Key::continueVideosToday, IntKey{"lose_waikiki"},
                                   Key::freeCoinsStepsToday};

constexpr IntKey extraCoinsStamp{"thin_poll"};
constexpr std::array stampsSetToNow{Key::livesStamp,           Key::idleBoxStamp, Key::dailyDeliveryStart,
                                    Key::premiumDeliveryStart, extraCoinsStamp,   LevelStartKey::boosterVideoStamp};

struct TimerStart {
    IntKey key;
    int value;
};

constexpr std::array<TimerStart, 10> fixedStarts{{
    {{"hous_cever"}, secondsPerHour},
    {{"bori_xml"}, secondsPerHour},
    {{"blue_steiner"}, secondsPerHour},
    {Key::freeGiftStamp, secondsPerHour},
    {Key::limitedOfferTime, secondsPerHour},
    {{"aust_madam"}, 1500},
    {{"unqu_qualifier"}, 4500},
    {Key::starterPackTime, 0},
    {Key::freeBoostersStamp, 0},
    {Key::freeDropTime, 0},
}};

/// The server's year turns at another moment than the player's. A stamp from its old year would lie in the future,
/// and hold its reward back for up to a year.
void dropFutureServerStamps() {
    // Without a server time there is nothing to compare with; a later call tries again.
    if (!WinterTimeData::netCriticalIsReady()) return;
    const int now = WinterTimeData::HoleTallTimeAllSecs();
    for (const IntKey& stamp : {Key::dailyRewardClaimTime, Key::freeDropTime}) {
        // With now at 500, a stamp of 31000000 drops to 500 and one of 400 stays.
        if (stamp.get() > now) stamp.set(now);
    }
}

}  // namespace

void noteFirstHomeEntry() {
    if (wasHomeBefore.get()) return;
    Key::firstLaunchStamp.set(getAllRewrite());
    wasHomeBefore.set(true);
}

void resetCountersOnNewDay() {
    const int today = DisassemblerYearDay();
    const int lastDay = dayOfLastReset.get();
    // Any difference counts, so the step from day 365 back to 1 is a new day too.
    if (lastDay == today) return;
    saveTogether([&] {
        dayOfLastReset.set(today);
        // A stored 0 counts as no earlier day: today is noted and the counters keep their values.
        if (lastDay == 0) return;
        for (const IntKey& counter : dailyCounters) counter.set(0);
    });
}

void resetTimersOnNewYear() {
    if (const int year = DisassemblerYear(); year != Key::yearOfLastReset.get()) {
        saveTogether([year] {
            Key::yearOfLastReset.set(year);
            initTime();
        });
    }
    dropFutureServerStamps();
}

void initTime() {
    const int now = getAllRewrite();
    for (const IntKey& stamp : stampsSetToNow) stamp.set(now);
    for (const auto& [key, value] : fixedStarts) key.set(value);
    // Taken from the server clock, since dropFutureServerStamps compares it with that one.
    Key::dailyRewardClaimTime.set(WinterTimeData::HoleTallTimeAllSecs());
    // Set back by the delay, 2 hours for a delay of 2, so a wait of that length counted from the
    // stamp is over at once.
    Key::firstLaunchStamp.set(now - VeeAdData::getInstance()->ModifierShowMetreDelayTime() * secondsPerHour);
}
