#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/key_value.h"
#include "core/player/wallet.h"
#include "data/level.h"

/// A booster that is chosen before a level, and the keys through which the level learns of it.
struct StartBooster {
    ShowBuyToolType kind;
    BoolKey use;         ///< Chosen for the coming level.
    BoolKey remembered;  ///< The player's last choice.
    BoolKey free;        ///< Granted for the coming level.
    std::string_view selectEvent;

    /// Tells the level.
    void setUsed(bool used) const;
};

/// In the order in which remembered choices are restored.
const std::array<StartBooster, 6>& startBoosters();

struct BoosterSlot {
    ShowBuyToolType kind;
    bool offered;  ///< Otherwise it only holds the place.

    bool operator==(const BoosterSlot&) const = default;
};

using BoosterSlots = std::array<BoosterSlot, 3>;

/// What stands in the dialog's three slots. Lightning and add-bubbles fill those that the level's own offers leave.
BoosterSlots slotsFor(const ToolOffers& offers, bool lightningUnlocked, bool addBubblesUnlocked);
