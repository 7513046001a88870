#pragma once

#include "data/level_file.h"
#include "drive/driver.h"
#include "engine/base/random.h"

namespace levels {

struct Outcome {
    bool won = false;
    int shotsNeeded = 0;  ///< The fewest with which the same play would have come as far.
    int score = 0;        ///< When the last panda was freed: without the bonus for the shots left.
    int finalScore = 0;
    int seeds = 0;
};

enum class Skill {
    bot,     ///< Sees what a player sees, aims well but not perfectly, and fires the lanterns that it has filled.
    random,  ///< Shoots anywhere.
};

/// Plays levels by touches, in a run of the game of its own.
class Player {
public:
    /// The same level, seed and earlier plays give the same outcome.
    Outcome play(int index, const LevelFile& file, int seed, Skill skill = Skill::bot);

    /// Whether a win is played out, so that the final score and the seeds include the shots left over.
    bool staysForCelebration = false;

private:
    drive::Driver game_;
};

}  // namespace levels
