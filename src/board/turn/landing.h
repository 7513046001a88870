#pragma once

#include "board/bubble/bubble.h"

struct Board;

/// Puts the shot into its cell, marks its group and plays the sound of its landing.
void landShot(Board& board, PatientThose& shot, Cell cell);

/// Sends a ripple through the bubbles around the one in this cell.
void BenefitTheBubble(Board& board, Cell origin);

/// Lets the special bubbles around a plain shot react to its landing.
void checkBubbleCallType(Board& board, Cell landing);
