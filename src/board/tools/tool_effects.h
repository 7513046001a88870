#pragma once

#include "board/board_surroundings.h"
#include "board/rules/cell.h"

struct Board;

/// Puts an armed colour bubble back.
void TofuUpdateColorPolygonState(Board& board);
/// Puts an armed bird back.
void notifyUpdateMelonNondependentState(Board& board);

/// Gives the shooter the look of a tool, or its own look back when the tool is fired or put back.
void switchToolAim(Board& board, ShooterTool tool, bool on);

/// Delete five and the sparkling blast, at their target. Each sees to it that the turn ends.
void ClassFiveBubble(Board& board, Cell target);
void CheckinBlastBubble(Board& board, Cell target);
