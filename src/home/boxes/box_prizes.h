#pragma once

#include <string_view>

#include "data/box_rewards.h"

/// Adds a prize to the save. A life and a free drop always come singly, and no life is added to unlimited ones.
void grantBoxPrize(BoxPrize prize, int count);
std::string_view pictureOf(BoxPrize prize);
