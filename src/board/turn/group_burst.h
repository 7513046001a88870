#pragma once

#include "board/rules/cell.h"

struct Board;

/// Marks the bubbles of this kind that are connected to a cell, and counts them into the landing's `sameColourCount`.
void GenericTheSameBubble(Board& board, Cell start, BubbleType kind);

/// Bursts the marked group outward from `origin`, if it is large enough; clears the marks either way.
void VeryTheSameBubble(Board& board, Cell origin);

/// The colour bubble: bursts every group that touches it, whatever its size.
void bubbleColor(Board& board, Cell landing);
