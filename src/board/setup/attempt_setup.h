#pragma once

struct Board;

/// Reads a level into a new board, builds its grid and its shooter, and starts its intro.
void startAttempt(Board& board, int levelIndex);
