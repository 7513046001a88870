#pragma once

#include "levels/draft.h"

namespace levels {

/// Stacks a crown, some bodies and a tail to about `rows` rows, and ties whatever floats to the rest with stems.
/// `turn` chooses the leading motif: successive turns go through all of them.
Draft drawOutline(const Motifs& motifs, int rows, int turn, engine::Random& random);

}  // namespace levels
