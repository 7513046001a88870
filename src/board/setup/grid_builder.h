#pragma once

#include "data/level.h"

struct Board;

/// Turns the cells of a level into dressed bubbles, and starts the intro in which they slide into place.
void initTheBoard(Board& board, const Level& level);
