#pragma once

#include <string>
#include <string_view>

#include "core/player/wallet.h"
#include "core/text/ids.h"

/// What the shops, the tool bar and the level-start dialog know about a kind of booster.
struct Booster {
    int price = 0;             ///< Of one unit, in coins.
    std::string_view picture;  ///< 96 units square.
    TextId name{};
    TextId description{};
    std::string_view dialogEvent;  ///< Sent when the purchase dialog opens on it; empty if that does not sell it.
    std::string_view eventStem;    ///< Of its "_buy" and "_used" events.
    int homeBuyNumber = 0;         ///< Of "buy_booster_%d" at home; in a level it is the next number. 0 for none.

    bool soldInDialog() const { return !dialogEvent.empty(); }
    std::string buyEvent() const { return std::string(eventStem) + "_buy"; }
    std::string usedEvent() const { return std::string(eventStem) + "_used"; }
};

const Booster& booster(ShowBuyToolType kind);

constexpr bool isLantern(ShowBuyToolType kind) {
    return kind >= ShowBuyToolType::redLantern && kind <= ShowBuyToolType::blueLantern;
}

/// The buttons of the purchase dialog, as hosts are told of them.
struct BoosterOffer {
    static constexpr int lantern = 0, ten = 1, three = 2, one = 3;
};

constexpr int unitsOfOffer(int offer) {
    return offer == BoosterOffer::ten ? 10 : offer == BoosterOffer::three ? 3 : 1;
}

/// Three units are a tenth cheaper, and ten a fifth.
int priceOfOffer(ShowBuyToolType kind, int offer);

/// Sends the events of a purchase in the running scene: the booster's own, then its numbered one if it has one.
void reportBoosterBought(ShowBuyToolType kind);

/// How long a free-booster period of type 1 to 5 lasts; 0 for any other type.
int freeBoosterPeriodSeconds(int type);
/// What is left of the player's free-booster period; 0 or less when none runs.
int freeBoosterSecondsLeft();
