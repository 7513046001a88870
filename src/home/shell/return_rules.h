#pragma once

#include "core/game_state.h"

// Which popup meets the player on coming home.

/// How often the piggy bank has been brought up by itself, and what decides the next time.
struct PiggyPrompts {
    bool plain = false;  ///< See `hasPlainPiggyBank`.
    bool active = false;
    int gold = 0;
    int byLevel = 0;  ///< Prompts for reaching a level; the plain bank counts all of its prompts here.
    int byGold = 1;   ///< One more than the prompts for holding gold.

    bool due(int levelIndex) const;
};

struct ReturnFacts {
    GameBackType reason = GameBackType::none;
    int levelIndex = 0;
    int lives = 5;
    bool unlimitedLives = false;
    bool farmGuideDue = false;
    bool wardrobeGuideDue = false;
    bool rateAnswered = false;
    bool milestoneBoxDue = false;
    bool dailyRewardDue = false;
    PiggyPrompts piggy;
};

enum class ReturnStep {
    nothing,
    farmGuide,
    wardrobeGuide,
    livesShop,
    rateUs,
    milestoneBox,
    piggyBank,
    dailyLogin,
    levelStart,
};

/// The level index of the last rate prompt, which has to be answered.
inline constexpr int lastRateLevel = 101;

ReturnStep nextReturnStep(const ReturnFacts& facts);
