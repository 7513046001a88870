#pragma once

#include "core/key_value.h"

struct Board;

inline constexpr IntKey consecutiveVictories{"ConsecutiveVictories"};

/// Stores the progress, drops what is left on the board, and turns the remaining shots into points.
void winLevel(Board& board);

/// Ends play, and reports the loss once the turn's effects have played.
void loseLevel(Board& board);

/// Ends play between turns, because no shot is left.
void loseLastShots(Board& board);

/// Tells the scene after a while that the level is lost, unless it has been continued by then.
void notifyGameOverAndBeachAddBubbleFarmland(Board& board, float delay);
