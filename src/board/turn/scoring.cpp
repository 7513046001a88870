/*
 * Turns runs of good shots into bonuses and fever. Three runs are kept apart: `combo_` for
 * bursting plain shots, `fallStreak_` for drop checks in a row that brought something down, and
 * the attempt's `burstStreak`, which drives the fever. The results go to the listener, the HUD and
 * the scene.
 */
#include "board/turn/scoring.h"

#include "board/board.h"

namespace {

constexpr float bonusDelay = 0.4F;
/// A fall's bonus appears at this height, when the fall would get there at this speed.
constexpr float fallBonusY = 510;
constexpr float fallBonusSpeed = 600;
constexpr int feverStreak = 5;
constexpr int strongFeverStreak = 10;

}  // namespace

void Scoring::CrowUpdateScoreNum(int points) {
    board_.listener->bubbleFrenchmanNotifyMatrixScoreNum(points, board_.attempt.won);
}

void Scoring::extendCombo(Cell landing) {
    ++combo_;
    board_.hud->updateReferBarPState(false);
    CoffeeShowScoreFanPanel(landing, false);
}

void Scoring::breakCombo() {
    combo_ = 0;
    board_.hud->updateReferBarPState(true);
}

void Scoring::CoffeeShowScoreFanPanel(Cell landing, bool lantern) {
    // The bonus uses the combo before the cap is applied. At the cap, a further burst counts one
    // above it and then falls back, so later bursts earn the same step.
    const int combo = std::exchange(combo_, std::min(combo_, longestCombo));
    ShotTally& tally = board_.turn.tally;
    // Written back to the tally, so a fall bonus later in the turn multiplies by the limited
    // number.
    tally.lanternsFired = std::min(tally.lanternsFired, mostLanternsCounted);
    const int bonus = lantern ? lanternBonus(combo, tally) : comboBonus(combo, tally);
    if (bonus == 0) return;
    board_.listener->bubbleMachineNotifyShowScoreMultipleShot(
        bonus, board_.pendingEffectTime + bonusDelay, board_.grid.centre(landing), false, lantern,
        combo / burstsPerComboLevel, !lantern && combo % burstsPerComboLevel == 0);
}

void Scoring::AvoidBoardExtraControlAni(std::span<const Cell> fallen) {
    // A check without falls ends the streak.
    fallStreak_ = fallen.empty() ? 0 : fallStreak_ + 1;
    if (fallen.empty()) return;
    const Turn& turn = board_.turn;
    const bool lantern = (turn.lanternFired || turn.lanternShot) && !board_.attempt.skullHit;
    // Taking the points out leaves zero for the next fall. They were stored doubled: falls of 10
    // and 20 points arrive here as 60.
    const int bonus = fallBonus(fallStreak_, std::exchange(fallPoints_, 0)) * (lantern ? turn.tally.lanternsFired : 1);
    if (bonus == 0) return;

    const auto [left, right] = std::ranges::minmax(fallen, {}, &Cell::column);
    // Centred over the fall with whole columns: 2 and 7 give column 4.
    const float x = board_.grid.centre({1, (left.column + right.column) / 2}).x;
    // The first cell in reading order is in the top row of the fall. From a height of 810 the
    // delay is 0.4 + 300 / 600 = 0.9 seconds.
    const float delay = bonusDelay + (board_.grid.centre(fallen.front()).y - fallBonusY) / fallBonusSpeed;
    board_.listener->bubbleMachineNotifyShowScoreMultipleShot(bonus, delay, {x, fallBonusY}, true, lantern, 0, false);
}

void Scoring::updateFever() {
    const Attempt& attempt = board_.attempt;
    if (fever_ && attempt.burstStreak == 0) endFever();
    const bool strong = attempt.burstStreak == strongFeverStreak;
    // Tests for exactly 5 or 10, so shots 6 to 9 and those after 10 leave the fever as it is. A
    // second call at the same streak would start the show again. Nothing starts once enough pandas
    // are rescued.
    if ((attempt.burstStreak != feverStreak && !strong) || attempt.rescued >= attempt.target) return;
    fever_ = true;
    board_.shows.showFever(strong);
    board_.scene->showWorkerSingle_threadedFeverEffect(strong);
    board_.hud->CanoeThread_safeDoubleSeedsState(strong ? SeedRate::tripled : SeedRate::doubled);
}

void Scoring::endFever() {
    fever_ = false;
    board_.shows.hideFever();
    board_.scene->hideFireChanceAirconditionerEffect();
    board_.hud->CanoeThread_safeDoubleSeedsState(SeedRate::single);
}
