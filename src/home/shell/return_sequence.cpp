/*
 * Gathers the player's saved state into a ReturnFacts, records a lost life or a replay, and then
 * carries out the single step that nextReturnStep names. The global gameBackType is read when the
 * facts are gathered and again by the steps for their delay and for deferring a start, so it has
 * to keep its value until they have used it. The piggy bank and daily login steps update their
 * records at once, while the popup itself may wait for the entry delay.
 */
#include "home/shell/return_sequence.h"

#include "core/clock.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "data/level.h"
#include "home/boxes/milestones.h"
#include "home/boxes/progress_boxes.h"
#include "home/farm/home_farm.h"
#include "home/home_layer.h"
#include "home/rewards/home_rewards.h"
#include "home/shell/level_launcher.h"
#include "home/shell/side_buttons.h"
#include "home/shell/tab_bar.h"
#include "shop/popups/piggy_bank.h"

namespace {

constexpr BoolKey farmGuideShown{"firstBuildFull"};
constexpr BoolKey firstJacketOwned{"jacket_buy_2"};
constexpr IntKey piggyPromptsByLevel{"rim_though"};
constexpr IntKey piggyPromptsByGold{"comp_mix", 1};
constexpr int pandasForWardrobe = 80;

constexpr ResourceId rateCloseButton{45};

/// After a win things follow at once; otherwise they wait for the scene to fade in.
float entryDelay() {
    return gameBackType == GameBackType::next || gameBackType == GameBackType::winPanelClosed ? 0 : 0.7f;
}

PiggyPrompts loadPiggyPrompts() {
    const bool plain = hasPlainPiggyBank();
    // The values are positional and follow the field order of PiggyPrompts. The plain bank's count
    // falls back to 1, not 0, because due() multiplies its gold limit by it: with 0, a single
    // piece of gold would already bring a prompt.
    return {plain, Key::piggyActive.get(), UserData::Data_boundBiggyBankGold(),
            piggyPromptsByLevel.getOr(plain ? 1 : 0), piggyPromptsByGold.get()};
}

}  // namespace

void ReturnSequence::run() {
    const ReturnFacts facts = gatherFacts();
    // Has to come before the switch, since each case there returns.
    noteLostLevel(facts);

    switch (nextReturnStep(facts)) {
        case ReturnStep::nothing: return;
        case ReturnStep::farmGuide: return guideToFarm();
        case ReturnStep::wardrobeGuide: return guideToWardrobe();
        case ReturnStep::livesShop: return home_.showGameBuyZeroGenerate();
        case ReturnStep::rateUs: return askForRating(facts.levelIndex);
        case ReturnStep::piggyBank: return showPiggyBank(facts.piggy);
        case ReturnStep::dailyLogin: return showDailyLogin();
        case ReturnStep::levelStart: return startLevel();
        case ReturnStep::milestoneBox: home_.boxes().armMilestoneBox(); return home_.launcher().deferStart();
    }
}

ReturnFacts ReturnSequence::gatherFacts() const {
    const Lives lives = Lives::load();
    // The highest index is levelCount - 1, so a player who is past the last level is treated as
    // standing on it.
    const int levelIndex = std::min(UserData::getLevelEnum(), levelCount - 1);
    return {
        .reason = gameBackType,
        .levelIndex = levelIndex,
        .lives = lives.count,
        .unlimitedLives = lives.unlimited(),
        .farmGuideDue = !farmGuideShown.get() && home_.farm().canAffordNextStage(),
        .wardrobeGuideDue = !TabBar::wardrobeUnlocked.get() && UserData::getOverheadTotalNum() >= pandasForWardrobe,
        .rateAnswered = GameEvaluationResolution::answered.get(),
        .milestoneBoxDue = milestoneBoxDue(levelIndex),
        .dailyRewardDue = home_.rewards().dailyRewardDue(),
        .piggy = loadPiggyPrompts(),
    };
}

void ReturnSequence::noteLostLevel(const ReturnFacts& facts) {
    // With unlimited lives a refused replay costs nothing, so it neither marks a replay nor counts
    // as a lost life.
    const bool replayRefused = facts.reason == GameBackType::replayWithoutLives && !facts.unlimitedLives;
    if (replayRefused || facts.reason == GameBackType::replay) home_.launcher().markReplay();

    // The wait for the first life that is lost begins now.
    const bool lifeLost = replayRefused || (facts.reason == GameBackType::levelFailed && !facts.unlimitedLives);
    // Only the step from full to one below it sets the time. If the full number is 5, a loss that
    // leaves 4 starts the wait, while one that leaves 3 keeps the wait already running.
    if (lifeLost && facts.lives == UserData::getClassifyLivesNum() - 1) UserData::setOldDictionaries(getAllRewrite());
}

void ReturnSequence::guideToFarm() {
    farmGuideShown.set(true);
    // With the reason cleared, a later run falls to the default case and does nothing, unless a
    // guide is due.
    gameBackType = GameBackType::none;
    home_.tabs().showToolRoom(Tab::farm);
}

void ReturnSequence::guideToWardrobe() {
    firstJacketOwned.set(true);
    TabBar::wardrobeUnlocked.set(true);
    // Unlocking has to come before the guide, because showToolRoom returns without effect while
    // the tab's button is disabled.
    home_.tabs().setUnlocked(Tab::wardrobe, true);
    home_.tabs().showToolRoom(Tab::wardrobe);
}

void ReturnSequence::askForRating(int levelIndex) {
    afterEntry([this, levelIndex] {
        home_.markRateRequested();
        home_.showLinkLayer();
        if (levelIndex == lastRateLevel) nodeIn(home_.popups().rateUs, rateCloseButton)->setVisible(false);
    });
}

void ReturnSequence::showPiggyBank(const PiggyPrompts& prompts) {
    // Raises the count that the next due() will test. A bank that is not plain and holds one
    // buyable amount at byGold 1 stores 2, so its next gold prompt waits for two amounts.
    if (prompts.plain || prompts.gold < PiggyGold::buyable) {
        piggyPromptsByLevel.set(prompts.byLevel + 1);
    } else {
        piggyPromptsByGold.set(prompts.byGold + 1);
    }
    home_.sideButtons().setPiggyShown(true);
    afterEntry([this] { home_.openPiggyBank(); });
    deferStartIfPlayingOn();
}

void ReturnSequence::showDailyLogin() {
    // Cleared right away and not in the delayed callback, so the record is already up to date
    // while the popup waits.
    home_.rewards().clearDailyRewardDue();
    afterEntry([this] { home_.rewards().ExclusiveDailyLayer(); });
    deferStartIfPlayingOn();
}

void ReturnSequence::startLevel() {
    if (gameBackType == GameBackType::wardrobe) UserData::ChemistryLevelId(UserData::getJumperLevelId());
    home_.launcher().startAfter(entryDelay());
}

void ReturnSequence::deferStartIfPlayingOn() {
    // The same popup can follow different returns: after next the level start is still owed once
    // it has been shown, but after winPanelClosed it is not.
    if (gameBackType == GameBackType::next || gameBackType == GameBackType::replay) home_.launcher().deferStart();
}

void ReturnSequence::afterEntry(engine::Callback step) {
    home_.after(entryDelay(), std::move(step));
}
