#pragma once

// The lanterns' table, prices and charging, free of nodes.

#include <array>
#include <string_view>

#include "core/player/wallet.h"
#include "core/text/tables.h"
#include "data/bubble_type.h"
#include "engine/base/geometry.h"

class LayerCinemaBedInterface;

struct RackLantern {
    BubbleType colour, shot;
    ShowBuyToolType booster;
    void (LayerCinemaBedInterface::*load)();
    engine::Vec2 place;
    int buyNumber;  ///< Of its "buy_booster_%d" event.
    ResourceId entry, hintTimeline;
    std::string_view rig;
    engine::Vec2 lightOffset;  ///< Where its rig stands on the button.
    std::string_view sparkFile, firstFlareFile, secondFlareFile, flightFile;
};

/// Red, green, yellow and blue.
extern const std::array<RackLantern, 4> rackLanterns;

int lanternPrice(BubbleType colour, int contentTier);

/// How full a lantern is, and where its bar is going.
struct LanternSlot {
    static constexpr float fullBar = 100, overFull = 101;

    enum class Event { none, firstCharge, becameFull };

    /// Adds to what the bar shows now. In the lessons on combining lanterns, `fillAtOnce` waits for fallen bubbles.
    void charge(BubbleType colour, int levelIndex, bool dropped);
    void fillCompletely();
    /// It was used: the bar runs down.
    void drain();
    /// The bar jumps to nothing.
    void empty();
    /// Moves the bar by one tick.
    Event tick();

    float chargeRate = 0;
    float shown = 0;  ///< In percent.
    float barTarget = 0;
    bool isFilling = false, isDraining = false;
    bool isFull = false;
    bool fillAtOnce = false;        ///< A lesson: the next charge fills it.
    bool tipPending = false;        ///< It was so filled, and a pointer waits for the tap.
    bool firstChargeShown = false;  ///< Since the last shot was readied.
};
