#pragma once

struct Board;

/// Resolves the shot that has just settled, brings the next bubble, and sees to it that the turn ends.
void readyAction(Board& board);
