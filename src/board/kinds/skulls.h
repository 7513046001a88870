#pragma once

#include "board/bubble/bubble.h"

struct Board;

/// Wipes out the skulls that are linked to this one, and loses the level unless this turn wins it. The smoke rises
/// where the skull was, unless the caller raises it elsewhere.
void hitSkull(Board& board, Cell cell, bool smoke = true);
