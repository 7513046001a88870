/*
 * Decides what a win plays, pays and unlocks. planWin() turns the stars and the piggy bank's state
 * into timings, coins and a new balance, and writes nothing; unlockedBy() and noticeAfter() are
 * likewise plain rules over the level index. unlockBoosters() joins those two to the save: it
 * reads the owned flags, stores the new ones and returns the notice to show.
 */
#include "level/win/win_plan.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/player/keys.h"
#include "data/hard_levels.h"

namespace {

struct StarTiming {
    int lastFrame;
    float revealSeconds;
    float revealSecondsWithCoins;
};

/// By the number of stars.
constexpr std::array<StarTiming, 4> timings{{{30, 1, 1}, {94, 1.2f, 1.8f}, {125, 1.5f, 2.3f}, {157, 2.3f, 3}}};
constexpr std::array ordinaryCoins{10, 20, 40}, hardLevelCoins{20, 40, 60};
constexpr float fullPiggySeconds = 0.5f;

/// The level indexes whose win introduces a booster.
struct IntroducedAt {
    static constexpr int colourBubble = 10, superSwap = 15, fireball = 17, lightning = 18, bird = 20, addBubbles = 22;
    static constexpr int sparklingBlast = 24, deleteFive = 27, badBoon = 70, death = 90;
};

// Loading and storing both run over this table. A new member of Unlocks needs a row, or it would
// count as not owned at every win.
constexpr std::pair<BoolKey, bool Unlocks::*> unlockKeys[] = {
    {Key::fiveUnlocked, &Unlocks::deleteFive},       {Key::sparklingUnlocked, &Unlocks::sparklingBlast},
    {Key::fireballUnlocked, &Unlocks::fireball},     {Key::lightningUnlocked, &Unlocks::lightning},
    {Key::addBubblesUnlocked, &Unlocks::addBubbles},
};

}  // namespace

WinPlan planWin(int wonLevel, int stars, const PiggyState& piggy) {
    WinPlan plan;
    // A count outside 0 to 3 becomes 0, which keeps the index into timings valid.
    plan.stars = stars >= 0 && stars < std::ssize(timings) ? stars : 0;
    plan.coinsByStar = isHardLevel(wonLevel) ? hardLevelCoins : ordinaryCoins;
    // Governs the flight and its timing only; an active bank gets its deposit below either way.
    plan.coinsFly = piggy.active && plan.stars > 0 && wonLevel >= piggy.levelsFlown;
    const StarTiming& timing = timings[plan.stars];
    plan.lastStarFrame = timing.lastFrame;
    plan.revealSeconds = plan.coinsFly ? timing.revealSecondsWithCoins : timing.revealSeconds;
    plan.piggyBalance = piggy.balance;
    if (!piggy.active) return plan;

    // Adds the first `stars` entries: 450 and three stars of an ordinary level make 520, stored as
    // 500, and the full bank delays the reveal by another 0.5 seconds.
    const int total = std::accumulate(plan.coinsByStar.begin(), plan.coinsByStar.begin() + plan.stars, piggy.balance);
    plan.piggyBalance = std::min(total, PiggyState::capacity);
    if (total >= PiggyState::capacity) plan.revealSeconds += fullPiggySeconds;
    return plan;
}

Unlocks unlockedBy(int wonLevel, const Unlocks& owned) {
    Unlocks now;
    // These two wins introduce a booster of their own. Others still due come with a later win, as
    // the rules below test with `>=`.
    if (wonLevel == IntroducedAt::badBoon || wonLevel == IntroducedAt::death) return now;
    now.deleteFive = wonLevel >= IntroducedAt::deleteFive && !owned.deleteFive;
    now.sparklingBlast = wonLevel >= IntroducedAt::sparklingBlast && !owned.sparklingBlast;
    now.fireball = wonLevel >= IntroducedAt::fireball && !owned.fireball;
    // Each of these two waits for a win of its own.
    now.lightning =
        !now.any() && wonLevel >= IntroducedAt::lightning && wonLevel != IntroducedAt::bird && !owned.lightning;
    // With nothing owned, a win at 25 unlocks sparklingBlast and fireball, the next at 26
    // lightning, and addBubbles waits again because any() now counts lightning.
    now.addBubbles = !now.any() && wonLevel >= IntroducedAt::addBubbles && !owned.addBubbles;
    return now;
}

std::optional<BoosterNotice> noticeAfter(int wonLevel, const Unlocks& unlocked) {
    using enum ShowBuyToolType;
    // The first row that applies wins, so the order is the priority. A `{}` row gives a notice
    // without a booster, which differs from no notice: a win at 17 with fireball already owned
    // ends there.
    const std::pair<bool, BoosterNotice> rules[] = {
        {wonLevel == IntroducedAt::colourBubble, {colourBubble, true}},
        {wonLevel == IntroducedAt::superSwap, {superSwap, true}},
        {unlocked.lightning, {lightning}},
        {unlocked.addBubbles, {addBubbles}},
        {unlocked.deleteFive, {deleteFive}},
        {wonLevel == IntroducedAt::bird, {bird}},
        {unlocked.sparklingBlast, {sparklingBlast}},
        {unlocked.fireball, {fireball}},
        {wonLevel == IntroducedAt::death, {death, true}},
        {wonLevel == IntroducedAt::badBoon, {badBoon, true}},
        {wonLevel == IntroducedAt::fireball || wonLevel == IntroducedAt::lightning, {}},
        {wonLevel == IntroducedAt::addBubbles, {}},
    };
    for (const auto& [applies, notice] : rules) {
        if (applies) return notice;
    }
    return {};
}

std::optional<BoosterNotice> unlockBoosters(int wonLevel) {
    Unlocks owned;
    for (const auto& [key, booster] : unlockKeys) owned.*booster = key.get();
    const Unlocks now = unlockedBy(wonLevel, owned);
    for (const auto& [key, booster] : unlockKeys) {
        if (now.*booster) key.set(true);
    }
    // Written on every win, false included, so an earlier win's request does not linger.
    Key::showLevelStartDialog.set(now.lightning || now.addBubbles || wonLevel == IntroducedAt::superSwap);
    return noticeAfter(wonLevel, now);
}
