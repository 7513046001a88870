/*
 * Picks the one step that follows a return home, from a snapshot of facts and without changing any
 * saved state. A due guide wins over everything else; after that the reason for the return chooses
 * a branch. Within a branch the first test that holds wins, so the order of the tests is the
 * priority of the popups.
 */
#include "home/shell/return_rules.h"

#include <algorithm>
#include <array>

#include "core/player/keys.h"
#include "shop/popups/piggy_bank.h"

namespace {

constexpr std::array rateLevels{6, 12, 17, 26, 42, 51, 63, 72, 85, 94, lastRateLevel};

constexpr int plainPiggyLevel = 6;
constexpr int firstPiggyLevel = 20;
constexpr int levelsBetweenPiggyPrompts = 30;

ReturnStep afterWin(const ReturnFacts& facts) {
    // Only an exact match counts: index 17 asks, index 18 does not, even if the earlier prompt
    // went unanswered.
    if (!facts.rateAnswered && std::ranges::count(rateLevels, facts.levelIndex) > 0) return ReturnStep::rateUs;
    if (facts.milestoneBoxDue) return ReturnStep::milestoneBox;
    if (facts.piggy.due(facts.levelIndex)) return ReturnStep::piggyBank;
    if (facts.dailyRewardDue) return ReturnStep::dailyLogin;
    return facts.reason == GameBackType::next ? ReturnStep::levelStart : ReturnStep::nothing;
}

}  // namespace

bool PiggyPrompts::due(int levelIndex) const {
    if (plain) return levelIndex == plainPiggyLevel || gold > PiggyGold::buyable * byLevel;
    // byGold starts at 1, so the first prompt needs one buyable amount and the next needs two.
    if (active) return gold >= PiggyGold::buyable * byGold;
    // With byLevel at 0, 1 and 2 the prompts fall due from level index 20, 50 and 80.
    return levelIndex >= firstPiggyLevel + levelsBetweenPiggyPrompts * byLevel;
}

ReturnStep nextReturnStep(const ReturnFacts& facts) {
    if (facts.farmGuideDue) return ReturnStep::farmGuide;
    if (facts.wardrobeGuideDue) return ReturnStep::wardrobeGuide;

    const bool outOfLives = !facts.unlimitedLives && facts.lives <= 0;
    switch (facts.reason) {
        case GameBackType::next:
        case GameBackType::winPanelClosed: return afterWin(facts);
        case GameBackType::levelFailed:
            if (outOfLives) return ReturnStep::livesShop;
            return facts.dailyRewardDue ? ReturnStep::dailyLogin : ReturnStep::nothing;
        case GameBackType::replayWithoutLives: return outOfLives ? ReturnStep::livesShop : ReturnStep::nothing;
        case GameBackType::wardrobe: return ReturnStep::levelStart;
        case GameBackType::replay: return facts.dailyRewardDue ? ReturnStep::dailyLogin : ReturnStep::levelStart;
        default: return ReturnStep::nothing;
    }
}
