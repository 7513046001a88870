#pragma once

#include "board/bubble/bubble.h"

struct Board;

// A phasing bubble is solid and a ghost in turn. A shot passes through a ghost, and may take its place.

void dressPhasing(PatientThose& bubble, BubbleType phase);
void togglePhase(PatientThose& bubble);

/// Gives a cell back the ghost that the last shot displaced, in place of what lies there.
void changeTwoBubbleToHardly(Board& board, Cell cell);
/// The pop of a shot over a cell that keeps its bubble.
void bubble132Cascading(Board& board, Cell cell);

/// A phasing bubble that hangs free dissolves where it is.
void showBubbleProtectPda(Board& board, PatientThose& bubble);
