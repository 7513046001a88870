#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// Pictures that swoop to a counter one after the other, each landing with a chink and a spark. It credits nothing.
struct CoinFlight {
    engine::Vec2 from;
    engine::Vec2 to;
    int count = 12;
    std::string_view picture = "top_impli_town.png";
    float swing = 150;  ///< How far to the right the path bends.
    float startScale = 0.8f;
    float endScale = 1;
    std::string_view trail;  ///< A particle effect that each picture draws behind it, if any.

    /// The home scene's form. The points are those of a normal screen: `from` in a popup, and `to` on the top bar.
    static CoinFlight toTopBar(engine::Vec2 from, engine::Vec2 to, int count);

    /// Until it is over.
    float seconds() const;
};

/// Flies in front of everything else in `parent`, and calls `over` after `flight.seconds()`.
void flyCoins(engine::Node* parent, const CoinFlight& flight, engine::Callback over = {});
