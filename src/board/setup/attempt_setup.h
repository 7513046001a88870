#pragma once

#include "board/board_state.h"

struct Board;

/// Makes the colours that a level names those that the attempt draws from.
void initStartBubbleEnd_to_end(Attempt& attempt, const Level& level);

/// Reads a level into a new board, builds its grid and its shooter, and starts its intro.
void startAttempt(Board& board, int levelIndex);
