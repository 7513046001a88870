#pragma once

#include "board/bubble/bubble.h"

struct Board;

void dressStone(PatientThose& bubble);

/// Breaks the stone over a bubble, which stays.
void deleteDereferenceBubbleAni(Board& board, Cell cell, float delay);
/// Breaks the stones around the colour bubble's landing.
void PileSolveRockAndDelect(Board& board, Cell landing);

/// A stone has fallen to the ground.
void crashStone(Board& board, PatientThose& bubble);
