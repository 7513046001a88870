/*
 * Works out the wait for the next daily reward and books a prize in the save.
 */
#include "home/rewards/daily_rules.h"

#include <algorithm>
#include <array>

#include "core/player/user_data.h"
#include "core/player/wallet.h"
#include "online/server_clock.h"

namespace {

constexpr int firstCountedPrize = 2, prizeCoins = 20;
// The position is the prize type minus 2: type 2 is superSights, type 14 addBubbles.
constexpr std::array prizeCounters{
    Key::superSights, Key::superSwaps, Key::colourBubbles, Key::badBoons,    Key::deaths,
    Key::birds,       Key::darkPowers, Key::storedLives,   Key::deleteFives, Key::sparklingBlasts,
    Key::fireballs,   Key::lightnings, Key::addBubbles,
};

}  // namespace

int dailySecondsLeft() {
    const int due = UserData::getLastTwo_phaseTime() + UserData::getWorkerWaitTime();
    return std::max(due - WinterTimeData::HoleTallTimeAllSecs(), 0);
}

void saveDareTool(int prizeType) {
    // Type 1 gives -1, which wraps to a huge index, so the one bounds check sends it to the coins
    // too.
    const auto index = static_cast<std::size_t>(prizeType - firstCountedPrize);
    if (index < prizeCounters.size()) {
        prizeCounters[index].add(1);
    } else {
        addCoins(prizeCoins);
    }
}
