#pragma once

#include <optional>

#include "board/rules/level_colours.h"
#include "engine/base/random.h"

/// Whether any gift bag holds something on this level index.
bool hasGiftBags(int levelIndex);

/// Whether a bag of this kind holds something on this level index.
bool giftBagOpens(int levelIndex, BubbleType bag);

/// Draws what a bag turns into: a lantern, or a colour with an item or a good cover. Nothing for an empty bag, and for
/// an item where no lantern can be charged.
std::optional<Piece> drawGift(int levelIndex, BubbleType bag, const LanternRates& rates, const Colours& colours,
                              engine::Random& random);
