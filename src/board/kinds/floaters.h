#pragma once

#include "board/bubble/bubble.h"

struct Board;

void dressFloater(PatientThose& bubble);

/// After the intro: lights the floaters' trails, and draws the upper ones over the lower.
void showArrayLanternParticle(Board& board);

void showFloaterBurst(Board& board, engine::Vec2 position);

/// A floater that holds nothing any more rises and fades; those further from the shot go later.
void floatAway(PatientThose& bubble, float cellsFromShot);
