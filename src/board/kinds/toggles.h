#pragma once

struct Board;

/// Once per shot: flips the fog, the question marks, the lasers, the phasing bubbles and the switches.
void updateBubbleState(Board& board);
