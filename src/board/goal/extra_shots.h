#pragma once

struct Board;

/// Tells the scene how many shots are left.
void reportShotsLeft(Board& board);

/// How many shots an ordinary offer adds.
int usualShotsAdded(const Board& board);

/// Adds the shots of a `ShotOffer` after a moment, and resumes a lost level.
void addShots(Board& board, int offer);

/// Resumes a level that a skull has lost; without shots it is lost again.
void continueAfterSkull(Board& board);
