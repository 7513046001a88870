#pragma once

#include "board/rules/cell.h"
#include "board/rules/traits.h"

struct Board;

/// Delete five and the sparkling blast, at their target. Each sees to it that the turn ends.
void ClassFiveBubble(Board& board, Cell target);
void CheckinBlastBubble(Board& board, Cell target);

/// Strikes up to eight of the lowest bubbles, without a shot.
void strikeLightning(Board& board);

/// Turns every bubble of a role into glass, in a wave from the top left; only once in an attempt.
void turnIntoGlass(Board& board, Role role);
