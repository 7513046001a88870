/*
 * Chooses a level's shots and star scores from the bot's plays. These are made with 90 shots, and
 * each records how many it needed, so any smaller number can be judged afterwards without playing
 * again. tuningFor draws the result from such plays, and audition adds the checks that reject a
 * board.
 */
#include "levels/tuner.h"

#include <algorithm>
#include <cmath>

#include "board/rules/scores.h"
#include "data/hard_levels.h"
#include "data/level_table.h"
#include "levels/curriculum.h"

namespace levels {
namespace {

constexpr int spareShots = 90;
constexpr int fewestShots = 13, mostShots = 56;
/// No ordinary level is tuned below this.
constexpr double lowestWinRate = 0.37;

double winRateWith(int shots, const std::vector<Outcome>& plays) {
    const auto wins =
        std::ranges::count_if(plays, [&](const Outcome& play) { return play.won && play.shotsNeeded <= shots; });
    // The list must not be empty: zero over zero would give NaN.
    return static_cast<double>(wins) / static_cast<double>(plays.size());
}

int shotsFor(int index, const std::vector<Outcome>& plays) {
    const double wanted = wantedWinRate(index);
    const auto miss = [&](int shots) {
        const double rate = winRateWith(shots, plays);
        // The distance is at most 1, so the added 1 makes a rate under the floor lose to one that
        // reaches it.
        return std::abs(rate - wanted) + (rate < (isHardLevel(index) ? 0.15 : lowestWinRate) ? 1 : 0);
    };
    // Ties keep the fewer shots, as only a strictly smaller miss replaces the best. Where the
    // wanted rate is 1, a best of 20 then becomes 30, and 30 becomes 42.
    int best = 2;
    for (int shots = best; shots <= spareShots; ++shots) {
        if (miss(shots) < miss(best)) best = shots;
    }
    // A beginner is no bot: the first levels, and every lesson, leave room to try things out.
    return best + (wanted == 1 ? std::clamp(best / 2, 8, 12) : teaches(index) ? 4 : 0);
}

int roundedDown(int score, int to) {
    // 1234 to 100 gives 1200, and 60 gives 100 rather than 0.
    return std::max(score / to * to, to);
}

std::array<int, 3> starsFor(int shots, const std::vector<Outcome>& plays) {
    std::vector<int> scores;
    int leastEarned = 0;
    for (const Outcome& play : plays) {
        if (!play.won || play.shotsNeeded > shots) continue;
        leastEarned = scores.empty() ? play.score : std::min(leastEarned, play.score);
        scores.push_back(play.score + (shots - play.shotsNeeded) * leftOverShotPoints(0, false));
    }
    if (scores.empty()) return {};
    std::ranges::sort(scores);
    // Any win earns the first star, and about the better half of the bot's wins the third.
    const int first = roundedDown(leastEarned / 3, 100);
    // With a least score of 4000 and a middle one of 9050 the stars are 1300, 6000 and 9000; the
    // added 200 and 100 keep them rising when scores lie close.
    const int third = std::max(roundedDown(scores[scores.size() / 2], 100), first + 200);
    return {first, std::max(roundedDown(third * 2 / 3, 100), first + 100), third};
}

}  // namespace

std::vector<Outcome> playWithSpareShots(Player& player, int index, LevelFile file, int firstSeed, int seeds) {
    file.level.header.shots = spareShots;
    std::vector<Outcome> plays;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) plays.push_back(player.play(index, file, seed));
    return plays;
}

Tuning tuningFor(int index, const std::vector<Outcome>& plays) {
    const int played = shotsFor(index, plays);
    // The stated number is raised until what the cut leaves covers the shots tuned for; stars and
    // win rate follow the latter.
    int stated = played;
    while (shotsAfterCut(index, stated) < played) ++stated;
    return {stated, starsFor(played, plays), winRateWith(played, plays)};
}

std::optional<Tuning> audition(int index, const LevelFile& file) {
    constexpr int trialSeeds = 3, luckySeeds = 2;
    Player player;
    std::vector<Outcome> plays = playWithSpareShots(player, index, file, 1, trialSeeds);
    int needed = 0;
    for (const Outcome& play : plays) needed += play.won ? play.shotsNeeded : spareShots;
    // Three plays must need 39 to 150 shots together. A loss counts as 90, so one loss passes only
    // if the two wins need at most 60 together.
    if (needed < fewestShots * trialSeeds || needed > (mostShots - 6) * trialSeeds) return std::nullopt;

    std::ranges::copy(playWithSpareShots(player, index, file, 1 + trialSeeds, tuningSeeds - trialSeeds),
                      std::back_inserter(plays));
    const Tuning tuning = tuningFor(index, plays);
    if (std::abs(tuning.winRate - wantedWinRate(index)) > 0.1 || shotsAfterCut(index, tuning.shots) > mostShots ||
        tuning.shots < fewestShots) {
        return std::nullopt;
    }

    LevelFile tuned = file;
    tuned.level.header.shots = tuning.shots;
    for (int seed = 1; seed <= luckySeeds; ++seed) {
        if (player.play(index, tuned, seed, Skill::random).won) return std::nullopt;
    }
    return tuning;
}

}  // namespace levels
