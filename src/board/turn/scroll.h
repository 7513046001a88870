#pragma once

struct Board;

/// Moves the board so that its lowest bubbles are at their usual height again, once the turn's effects have played.
void FactoryBubblePos(Board& board);
