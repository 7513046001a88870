/*
 * Works out points from its arguments alone: scoreOfCell for one bubble that leaves the board, the
 * bonus functions for a whole shot or turn.
 */
#include "board/rules/scores.h"

#include <algorithm>

namespace {

// No combo points, since comboBonus multiplies freed pandas separately, by their count in the
// tally.
constexpr CellScore pandaScore{510, 0, 2};
constexpr CellScore prizedScore{50, 0, 3};
constexpr float ordinaryScale = 2;
constexpr int burstPoints = 20;
constexpr int fallenPoints = 30;
constexpr int toolPoints = 50;
constexpr int counterPoints = 250;
constexpr int comboPointsPerPanda = 500;
constexpr int comboPointsPerLantern = 560;
constexpr int leftOverPoints = 500;
constexpr int leftOverStep = 50;

int multiplier(int combo) {
    return std::min(combo, burstsPerComboLevel);
}

}  // namespace

CellScore scoreOfCell(Piece piece, Removal removal) {
    if (piece.sub == BubbleType::panda) return pandaScore;
    if (hasTrait(piece, Trait::prized)) return prizedScore;
    const int points = removal == Removal::byTool   ? toolPoints
                       : removal == Removal::fallen ? fallenPoints
                                                    : burstPoints;
    if (removal == Removal::fallen && hasTrait(piece, Trait::prizedFallen))
        return {prizedScore.points, points, prizedScore.labelScale};
    // A counter earns 250, but only the ordinary points of its removal go into the combo sum.
    return {roleOf(piece) == Role::counter ? counterPoints : points, points, ordinaryScale};
}

int comboBonus(int combo, const ShotTally& tally) {
    // Combo 1 earns nothing; combo 3 with 60 burst points and one panda earns 2 * (60 + 500) =
    // 1120.
    return (multiplier(combo) - 1) * (tally.burstPoints + comboPointsPerPanda * tally.pandasFreed);
}

int lanternBonus(int combo, const ShotTally& tally) {
    const int lanterns = std::min(tally.lanternsFired, mostLanternsCounted);
    // Pays from the first shot on, as a combo below 1 counts as 1: combo 3 with 60 burst points
    // and two lanterns earns 3 * (60 + 1120) = 3540.
    return std::max(multiplier(combo), 1) * (tally.burstPoints + comboPointsPerLantern * lanterns);
}

int fallBonus(int streak, int fallPoints) {
    return (streak - 1) * fallPoints;
}

int leftOverShotPoints(int index, bool rising) {
    return rising ? leftOverStep * (index + 1) : leftOverPoints;
}
