#pragma once

#include "board/bubble/bubble.h"

struct Board;

void dressItem(PatientThose& bubble);

/// Collects the item of a cell, which fills the lantern of its colour.
void addToolType(Board& board, Cell cell, float delay);
