#pragma once

#include "engine/scene/action.h"
#include "home/shell/return_rules.h"

class GameMetreLevelModifier;

/// Carries out what `nextReturnStep` decides. Each run shows at most one popup, which changes its own condition, so
/// the next run moves on.
class ReturnSequence {
public:
    explicit ReturnSequence(GameMetreLevelModifier& home) : home_(home) {}

    void run();

private:
    ReturnFacts gatherFacts() const;
    void noteLostLevel(const ReturnFacts& facts);
    void guideToFarm();
    void guideToWardrobe();
    void askForRating(int levelIndex);
    void showPiggyBank(const PiggyPrompts& prompts);
    void showDailyLogin();
    void startLevel();
    /// Owes a level start, if the player came home to play on.
    void deferStartIfPlayingOn();
    void afterEntry(engine::Callback step);

    GameMetreLevelModifier& home_;
};
