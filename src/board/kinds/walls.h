#pragma once

#include "board/bubble/bubble.h"

struct Board;

// The star wall and the swallower, which only a fall or the fireball removes.

/// Gives a star wall its twinkle.
void NervousStarAtPos(PatientThose& bubble);

// They have fallen to the ground.
void crashStarWall(Board& board, PatientThose& bubble);
void crashSwallower(Board& board, PatientThose& bubble);
