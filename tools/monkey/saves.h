#pragma once

#include "engine/base/random.h"

namespace monkey {

/// Fills the open save as a player's who has come some way: any level, with few or many coins, lives and boosters.
void advanceSave(engine::Random& random);

/// Throws `Fault` if the open save holds a negative number of anything that a player owns.
void checkHoldings();

}  // namespace monkey
