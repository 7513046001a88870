#pragma once

#include "board/bubble/bubble.h"

struct Board;

// Glass only answers to landings once a tool has made some.

/// Whether a landing here breaks any.
bool checkTheGlassWelcome(const Board& board, Cell landing);

/// Breaks the glass around a landing.
void deleteTheUncheckedBubble(Board& board, Cell landing);
