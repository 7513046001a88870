#pragma once

#include "board/bubble/bubble.h"

struct Board;

/// Gives a bubble the look of a dice of its colour.
void dressDice(PatientThose& bubble);

/// Rolls a dice that a shot has landed beside: to the shot's colour, or to another of the board's.
void DecayBubbleDice(Board& board, PatientThose& dice, bool takesShotColour);

/// Looks for matches again when the dice have come to rest, and ends the turn after that.
void checkGrassDelectNationalBubbles(Board& board);
