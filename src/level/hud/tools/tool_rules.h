#pragma once

// The rules of the tool bar, free of nodes: which tools a level offers, where they stand, and what a tap decides.

#include <array>
#include <optional>
#include <vector>

#include "core/key_value.h"
#include "core/player/wallet.h"
#include "core/text/tables.h"
#include "data/level.h"

using Tool = ShowBuyToolType;

struct ToolKind {
    Tool tool;
    ResourceId button;
    int buyNumber;  ///< Of its "buy_booster_%d" event.
    const char* usedEvent;
    /// Asks for a use of a once-per-level tool; null for a tool that arms the next shot.
    const BoolKey* useKey = nullptr;
    /// The same for a use that takes no stock.
    const BoolKey* freeKey = nullptr;

    bool armsShot() const { return useKey == nullptr; }
};

/// In the order of their places in the bar.
extern const std::array<ToolKind, 10> toolKinds;
const ToolKind& toolKind(Tool tool);

int toolPrice(Tool tool, int contentTier);

/// What decides the tools of a level.
struct BarFacts {
    int levelIndex = 0;
    int highestLevel = 0;
    ToolOffers offers;  ///< Without those that were chosen before the level or are used up.
    bool sparklingOpened = false, fiveOpened = false, fireballOpened = false;
};

inline constexpr size_t barSlots = 5;
inline constexpr std::array<float, barSlots> slotX{-190, -69.94f, 50.12f, 170.18f, 290.24f};
inline constexpr float slotY = -9.18f;

/// From left to right, and no more than there are slots.
std::vector<Tool> toolsInBar(const BarFacts& facts);
/// The tool that this level introduces, and gives for free.
std::optional<Tool> freeToolOf(const BarFacts& facts);

struct BarPlacing {
    size_t firstSlot = 0;
    float scale = 1;
};
BarPlacing placeTools(const std::vector<Tool>& tools, bool promoInBar);

struct TapFacts {
    int stock = 0, coins = 0, price = 0;
    bool free = false;  ///< By the level for a shot tool; by an unlimited period for the others.
    bool used = false;  ///< In this level play; never for a shot tool.
};
enum class TapResult { nothing, useFree, useStock, buyOne, openDialog, openCoinStore };
TapResult decideTap(const TapFacts& facts);
