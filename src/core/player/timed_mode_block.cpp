// The part of the player model that only the HUD's timed mode uses.

#include <chrono>
#include <optional>

#include "core/player/user_data.h"
#include "engine/base/per_run.h"
#include "engine/base/wall_clock.h"

namespace {

constexpr BoolKey beginnerKey{"row_prize", true};
constexpr IntKey bombKey{"whic_station"};
constexpr IntKey hourglassKey{"sock_source"};
constexpr IntKey rebirthKey{"blac_relax"};
constexpr IntKey bestScoreKey{"auth_stateless"};
constexpr BoolKey haveRaffleKey{"sinc_into"};
constexpr IntKey raffleDayKey{"wet_cat"};

/// Whole days since 1 March 2015.
int raffleDay() {
    using namespace std::chrono;
    const engine::DateTime now = engine::wallClock().local();
    // Only the local calendar date enters, so the number changes at local midnight; 1 April 2015
    // gives 31.
    return static_cast<int>((sys_days{year{now.year} / now.month / now.day} - sys_days{2015y / March / 1}).count());
}

}  // namespace

UserData* UserData::getInstance() {
    static engine::PerRun<std::optional<UserData>> instance;
    // Loads only while the slot is empty, so a later call does not overwrite setter changes that
    // are still unsaved.
    if (!*instance) instance->emplace().init();
    return &instance->value();
}

bool UserData::init() {
    // A beginner keeps the zero defaults and none of the stored values are read. This repeats on
    // each load until saveData writes the key as false.
    if (beginnerKey.get()) {
        raffle_ = true;
        return true;
    }
    const int today = raffleDay();
    haveRaffle_ = raffleDayKey.get() == today && haveRaffleKey.get();
    raffleDayKey.set(today);
    bomb_ = bombKey.get();
    hourglass_ = hourglassKey.get();
    bestScore_ = bestScoreKey.get();
    rebirth_ = rebirthKey.get();
    return true;
}

void UserData::saveData() const {
    saveTogether([this] {
        beginnerKey.set(isBeginner_);
        bombKey.set(bomb_);
        hourglassKey.set(hourglass_);
        bestScoreKey.set(bestScore_);
        haveRaffleKey.set(haveRaffle_);
        rebirthKey.set(rebirth_);
    });
}

// The field must be a member of this object, because saveData writes the members and not the
// argument. It writes the whole block, so earlier unsaved setter changes are stored too.
void UserData::addAndSave(int& field, int amount) {
    field = saturated(0LL + field + amount);
    saveData();
}
