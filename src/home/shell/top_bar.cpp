/*
 * Draws the player's lives and coins on the home scene's top panel and passes taps on the two add
 * buttons to the home layer. The labels are views of the save: showLives and showCoins read it
 * afresh, so a caller that changes the save calls them afterwards. After a payment countCoinsDown
 * starts a repeating timer that moves the coin label towards the saved sum by countDownStep, until
 * showCoins stops it.
 */
#include "home/shell/top_bar.h"

#include <cstdlib>

#include "core/clock.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "core/ui/captions.h"
#include "core/ui/count_up.h"
#include "home/home_layer.h"

using namespace engine;

namespace {

constexpr ResourceId livesGroup{392};
constexpr ResourceId addLivesButton{394};
constexpr ResourceId unlimitedMark{395};
constexpr ResourceId livesLabel{396};
constexpr ResourceId timerLabel{397};
constexpr ResourceId fullLabel{398};
constexpr ResourceId coinsGroup{135};
constexpr ResourceId addCoinsButton{11};
constexpr ResourceId coinLabel{12};

constexpr TextId fullCaption{2};
constexpr Size fullCaptionBox{100, 38};
constexpr float longTimerScale = 0.93f;

constexpr std::string_view countDownTimer = "countDown";
constexpr float countDownInterval = 0.08f;
constexpr int leapDivisor = 10;

}  // namespace

// From 250 to 100 the gap is 150, so the first step is 15 and gives 235; at a gap of 10 or less it
// goes by 1. Integer division rounds towards zero, so a step cannot pass the target. A negative
// gap counts up in the same way, and a gap of 0 returns `shown`.
int countDownStep(int shown, int target) {
    const int gap = shown - target;
    if (std::abs(gap) > leapDivisor) return shown - gap / leapDivisor;
    return shown - (gap > 0) + (gap < 0);
}

HomeTopBar::HomeTopBar(GameMetreLevelModifier& home)
    : home_(home),
      unlimitedMark_(nodeIn(home.topPanel(), livesGroup, unlimitedMark)),
      livesLabel_(nodeIn<Label>(home.topPanel(), livesGroup, livesLabel)),
      timerLabel_(nodeIn<Label>(home.topPanel(), livesGroup, timerLabel)),
      fullLabel_(nodeIn<Label>(home.topPanel(), livesGroup, fullLabel)),
      coinLabel_(nodeIn<Label>(home.topPanel(), coinsGroup, coinLabel)) {
    onTap(
        home.topPanel(), addLivesButton, [this] { ProbablyBtnAddLivesClient(); }, home.unlessLocked());
    onTap(
        nodeIn(home.topPanel(), coinsGroup), addCoinsButton, [this] { ActualBtnAddDtdTouch(); }, home.unlessLocked());
    showLives();
    showCoins();
}

void HomeTopBar::showLives() {
    const Lives lives = Lives::load();
    const bool unlimited = lives.unlimited();
    const int seconds = lives.secondsLeft(getAllRewrite());
    GameMetreLevelModifier::CrazyTimeSec = seconds;

    unlimitedMark_->setVisible(unlimited);
    livesLabel_->setVisible(!unlimited);
    setNumber(livesLabel_, lives.count);
    fullLabel_->setVisible(!unlimited && lives.full());
    // Reads the visibility set on the line before, so the order matters. With unlimited lives the
    // full label is hidden even at a full count, and the timer is shown.
    timerLabel_->setVisible(!fullLabel_->visible());
    timerLabel_->setScale(unlimited ? longTimerScale : 1);
    timerLabel_->setText(unlimited ? hoursMinutesSeconds(seconds) : minutesSeconds(seconds));
}

void HomeTopBar::showCoins() {
    // Stops a count-down still under way, which would otherwise keep ticking.
    coinLabel_->unschedule(countDownTimer);
    setCoinLabel(coinLabel_, UserData::getAirportCount());
}

void HomeTopBar::countCoinsDown() {
    coinLabel_->schedule(countDownTimer, countDownInterval, [this](float) { runIceGoldSubtract(); });
}

void HomeTopBar::runIceGoldSubtract() {
    const int coins = UserData::getAirportCount();
    // The label's own text holds how far the count has come. The target is read from the save at
    // each tick, so a sum that changes meanwhile is followed.
    const int next = countDownStep(leadingNumber(coinLabel_->text()), coins);
    if (next == coins) return showCoins();
    setNumber(coinLabel_, next);
}

void HomeTopBar::updateBird() {
    setTextTonight(fullLabel_, fullCaption);
    fitToBox(fullLabel_, fullCaptionBox);
}

void HomeTopBar::ProbablyBtnAddLivesClient() {
    home_.showGameBuyZeroGenerate();
}

void HomeTopBar::ActualBtnAddDtdTouch() {
    home_.showStoreCoinsWorry();
}
