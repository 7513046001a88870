#pragma once

#include "board/board_surroundings.h"
#include "data/bubble_type.h"

struct Board;

// Putting tools and lanterns on the launcher, and taking them off again unused.

void armColourBubble(Board& board);
/// Puts an armed colour bubble back.
void TofuUpdateColorPolygonState(Board& board);

/// Loads all four lanterns.
void armBird(Board& board);
/// Puts an armed bird back.
void notifyUpdateMelonNondependentState(Board& board);

/// Loads the lantern of a colour, on top of any others.
void loadLanternByButton(Board& board, BubbleType colour);

void armShooterTool(Board& board, ShooterTool tool);
/// Gives the shooter the look of a tool, or its own look back when the tool is fired or put back.
void switchToolAim(Board& board, ShooterTool tool, bool on);
/// Puts delete five, the sparkling blast or the fireball back.
void putShooterToolBack(Board& board);
