#pragma once

#include "board/bubble/bubble.h"

struct Board;

// Fog hides the bubbles around it every other turn.

void dressFog(PatientThose& bubble);
void toggleFog(PatientThose& bubble);

/// Clears the bubble that the fog comes from; the fog spreads and fades.
void deleteMiddlewareBubble(Board& board, Cell cell);
