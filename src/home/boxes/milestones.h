#pragma once

#include <algorithm>

#include "core/key_value.h"

struct MilestoneKey {
    /// How many milestones had been reached when they were last counted: the index of the next one.
    static constexpr IntKey reached{"whee_insect"};
    /// By the milestone's level count.
    static constexpr BoolKeys opened{"openBoxLevel_%d"};
};

/// The completed levels that milestone `index`, from 0 to 86, asks for.
constexpr int milestone(int index) {
    return 10 * (index + 1);
}

/// Whether the next milestone's box is earned and unopened, however long ago it was earned.
inline bool milestoneBoxDue(int completedLevels) {
    const int next = milestone(MilestoneKey::reached.get());
    return completedLevels >= next && !MilestoneKey::opened(next).get();
}

inline constexpr int milestoneCount = 86;

/// How many milestones a player has reached; `counted` stands while there is none. The last needs a level beyond it.
constexpr int milestonesReached(int highestLevel, int counted) {
    if (highestLevel < milestone(0)) return counted;
    if (highestLevel > milestone(milestoneCount - 1)) return milestoneCount;
    return std::min(highestLevel / milestone(0), milestoneCount - 1);
}
