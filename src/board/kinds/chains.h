#pragma once

#include "board/bubble/bubble.h"

struct Board;

// A chain's links cannot be matched until a key of their line has burst.

void dressChain(PatientThose& bubble, BubbleType piece);

/// Marks the pieces that the key in this cell unlocks.
void findIsChainFix(Board& board, Cell key);
/// When the last of the marked pieces will have come off; 0 when none is marked.
float markedChainSeconds(const Board& board, Cell key);

/// Bursts a key, and takes the pictures of its chain off one after the other.
void burstKey(Board& board, Cell key, float delay);

/// At the end of the turn: the bubbles whose chain has come off become ordinary.
void setRoleplayDoorSubType(Board& board);
