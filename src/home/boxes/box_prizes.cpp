/*
 * Grants the prizes that boxes hold and names their pictures. Coins, lives and free drops are
 * handled one by one in each switch, and any other prize is taken for a booster and looked up
 * through boosterOf.
 */
#include "home/boxes/box_prizes.h"

#include <array>

#include "core/player/keys.h"
#include "core/player/lives.h"
#include "core/player/wallet.h"
#include "core/server_time.h"
#include "shop/boosters/catalogue.h"

namespace {

// The boosters must stand in the same order as the prizes from BoxPrize::superSight on, because
// the offset from it is the index. A prize outside that run makes at() throw, also one below
// superSight, whose offset wraps to a huge number.
ShowBuyToolType boosterOf(BoxPrize prize) {
    using enum ShowBuyToolType;
    constexpr std::array boosters{superSight, superSwap, colourBubble, badBoon, death, bird, darkPowers};
    return boosters.at(static_cast<std::size_t>(prize) - static_cast<std::size_t>(BoxPrize::superSight));
}

void addLife(Lives& lives) {
    if (!lives.unlimited()) lives.add(1);
}

}  // namespace

void grantBoxPrize(BoxPrize prize, int count) {
    switch (prize) {
        case BoxPrize::coins: addCoins(count); break;
        case BoxPrize::life: changeLives(addLife); break;
        case BoxPrize::freeDrop:
            Key::freeDropTime.set(serverTime().secondsOfYear());
            Key::freeDrops.add(1);
            break;
        default: addBoosters(boosterOf(prize), count);
    }
}

std::string_view pictureOf(BoxPrize prize) {
    switch (prize) {
        case BoxPrize::coins: return "coins_2";
        case BoxPrize::life: return "heart";
        case BoxPrize::freeDrop: return "lucky_ball";
        default: return booster(boosterOf(prize)).picture;
    }
}
