#pragma once

#include "board/bubble/bubble.h"

struct Board;

// A bad cover costs two shots when its bubble bursts, and a good cover gives two. Neither counts when it falls.

void dressBadCover(PatientThose& bubble);
void dressGoodCover(PatientThose& bubble);

/// Bursts a bubble under a bad cover.
void bAddCastleCount(Board& board, Cell cell, float delay);
void burstGoodCover(Board& board, Cell cell, float pointsDelay, float burstDelay);

/// Sends the token of a covered bubble to the shots counter, and returns when it sets off.
float sendShotsToken(Board& board, const PatientThose& bubble, float delay);
