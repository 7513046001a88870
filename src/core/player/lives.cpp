/*
 * Works out lives from one stored stamp instead of a running countdown: secondsLeft measures the
 * present period against now, and advance settles what has come due. The other changes touch only
 * the value in memory until save writes its five keys together. A period that has run out still
 * counts as unlimited until advance resets the mode.
 */
#include "core/player/lives.h"

#include <algorithm>

#include "core/clock.h"
#include "core/player/keys.h"

namespace {

constexpr int secondsPerCoinPack = Lives::coinPackHours * secondsPerHour;

long long periodSeconds(const Lives& lives) {
    switch (lives.mode) {
        case LivesMode::day: return secondsPerDay;
        case LivesMode::sixHours: return 6 * secondsPerHour;
        case LivesMode::coinPacks: return 1LL * lives.coinPacks * secondsPerCoinPack;
        case LivesMode::halfDay: return 12 * secondsPerHour;
        default: return Lives::secondsPerLife;
    }
}

}  // namespace

Lives Lives::load() {
    return {Key::lives.get(), Key::maxLives.get(), static_cast<LivesMode>(Key::livesMode.get()), Key::livesStamp.get(),
            Key::unlimitedLivesPacks.get()};
}

void Lives::save() const {
    saveTogether([this] {
        Key::lives.set(count);
        Key::maxLives.set(maximum);
        Key::livesMode.set(static_cast<int>(mode));
        Key::livesStamp.set(since);
        Key::unlimitedLivesPacks.set(coinPacks);
    });
}

int Lives::secondsLeft(int now) const {
    return std::max(0, saturated(periodSeconds(*this) + since - now));
}

void Lives::advance(int now) {
    if (secondsLeft(now) > 0) return;
    if (unlimited()) {
        mode = LivesMode::normal;
        refill();
        since = now;
        return;
    }
    // At least one life is due here because secondsLeft was 0: 4000 seconds give 4000 / 1800 = 2
    // lives.
    add(saturated((0LL + now - since) / secondsPerLife));
    if (!full()) since = now;
}

void Lives::take() {
    count = unlimited() ? maximum : std::max(0, count - 1);
}

void Lives::add(int lives) {
    count = std::min(saturated(0LL + count + lives), maximum);
}

void Lives::startUnlimited(LivesMode period, int now) {
    mode = period;
    since = now;
    refill();
}

void Lives::addCoinPackPeriod(int now) {
    // An expired period restarts from zero packs, or its old hours would count again. A running
    // one keeps its stamp: a second pack bought after 30 minutes leaves 4 - 0.5 = 3.5 hours.
    if (mode != LivesMode::coinPacks || secondsLeft(now) == 0) {
        mode = LivesMode::coinPacks;
        coinPacks = 0;
        since = now;
    }
    ++coinPacks;
}

void Lives::buy(BuyLivesType offer, int now) {
    if (unlimited()) {
        startUnlimited(mode, now);
    } else if (offer == BuyLivesType::unlimitedDay) {
        startUnlimited(LivesMode::day, now);
    }
    // Raised before the refill, so outside an unlimited period 2 of 5 lives become 6 of 6.
    if (offer == BuyLivesType::raiseMaximum) ++maximum;
    if (!unlimited()) refill();
}
