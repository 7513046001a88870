#pragma once

#include "board/bubble/bubble.h"

struct Board;

// A laser is armed and idle in turn. An armed one eats a shot that lands beside it without a match.

void toggleLaser(PatientThose& laser);

/// Removes a laser that a blast has hit.
void shatterLaser(Board& board, Cell cell);
