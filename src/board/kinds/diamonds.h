#pragma once

#include "board/bubble/bubble.h"

struct Board;

/// Turns the diamonds around a burst cell into `colour`; the colour bubble bursts them instead. The delays count from
/// `origin`.
void findTheAssignBubble(Board& board, Cell origin, Cell burst, BubbleType colour);

/// Removes a diamond that a blast or an elf has hit.
void shatterDiamond(Board& board, Cell cell);
