#pragma once

#include "levels/draft.h"

namespace levels {

/// Cuts the draft into patches and gives each a colour unlike its neighbours'. Woven areas get one of several
/// textures, with patches of about `patchSize` bubbles.
void paint(Draft& draft, int colours, int patchSize, engine::Random& random);

}  // namespace levels
