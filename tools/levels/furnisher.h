#pragma once

#include "levels/curriculum.h"
#include "levels/draft.h"

namespace levels {

/// Puts about `count` pandas on seats from the top of a painted draft to its bottom.
void seatPandas(Draft& draft, int count, engine::Random& random);

/// Works a feature into a draft that has its pandas, a few times on each screen. False if there was no room for it.
bool furnish(Draft& draft, Feature feature, int levelIndex, engine::Random& random);

}  // namespace levels
