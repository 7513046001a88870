#pragma once

#include "board/rules/traits.h"

/// How a bubble left the board.
enum class Removal { burst, fallen, byTool };

struct CellScore {
    int points = 0;
    int comboPoints = 0;   ///< What the bubble adds to the sum that a combo multiplies.
    float labelScale = 1;  ///< The size at which its number appears.
};

CellScore scoreOfCell(Piece piece, Removal removal);

/// What one shot has earned so far.
struct ShotTally {
    int burstPoints = 0;
    int pandasFreed = 0;
    int lanternsFired = 0;
};

/// The combo count stops here, and the lanterns of one shot count up to here.
inline constexpr int longestCombo = 49;
inline constexpr int mostLanternsCounted = 6;
/// Every so many bursts in a row are a combo level.
inline constexpr int burstsPerComboLevel = 7;

/// The bonus of the `combo`th bursting shot in a row.
int comboBonus(int combo, const ShotTally& tally);
int lanternBonus(int combo, const ShotTally& tally);
/// The bonus of the `streak`th turn in a row in which something fell.
int fallBonus(int streak, int fallPoints);
/// What a shot that is left over at the win is worth; `index` counts them from 0.
int leftOverShotPoints(int index, bool rising);
