#pragma once

// What reaching and winning a level write to the save and tell the Java side.

/// Reports a level that has never been played.
void reportLevelReached(int levelIndex);

/// Whether the player's current level, just reached by a win, is played in the same scene.
bool nextLevelIsInPlace();

struct LevelWin {
    int levelIndex = 0;
    int stars = 0;
    int score = 0;
    int seeds = 0;
    int pandas = 0;
};

/// Gives the life back, and files the pandas and seeds.
void recordWin(const LevelWin& win);
