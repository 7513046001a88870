#pragma once

#include "board/bubble/bubble.h"

struct Board;

/// Clears a dark-green bubble, which drains the lanterns.
void deleteDarkGreenBubble(Board& board, Cell cell);
