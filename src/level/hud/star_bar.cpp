/*
 * Keeps the score on display and lets a bar creep after it, lighting stars on the way. `addScore`
 * moves the goal `scorePercent_` at once, and `tick` brings the bar there in small steps. Lit
 * stars follow the bar, while the awarded `starCount_` comes from the score or from the bar,
 * depending on who calls `award`. `reset` has to run first for each level, since it places the
 * stars by that level's settings.
 */
#include "level/hud/star_bar.h"

#include <algorithm>

#include "core/player/user_data.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId barGroup{631}, scoreBar{235}, tipMarker{1109}, scoreLabel{1090};
constexpr std::array markEntries{ResourceId{1100}, ResourceId{1101}, ResourceId{1102}};
constexpr std::array burstEntries{ResourceId{1103}, ResourceId{1104}, ResourceId{1105}};
constexpr std::array litEntries{ResourceId{1106}, ResourceId{1107}, ResourceId{1108}};
constexpr std::string_view tipSparkleFile = "compile/zemko_padep_connection.plist";
constexpr Sound starSound{"zemko_pa_fix_library", SoundKind::ogg};
constexpr std::string_view scorePattern = "%05d";

constexpr float full = 100, percentPerTick = 0.3f, tipShowsAbove = 0.1f, barShowsFrom = 0.6f;
constexpr int seedsPerScore = 3, seedsPerScoreAfterWin = 5;

}  // namespace

StarBar::StarBar(Hud& hud)
    : hud_(hud),
      group_(nodeIn(hud.topBar.node(), barGroup)),
      bar_(nodeIn<LoadingBar>(group_, scoreBar)),
      tip_(nodeIn(group_, tipMarker)),
      tipSparkle_(addParticleHealthy(group_, tipSparkleFile, {1, 18})),
      score_(nodeIn<TextWidget>(hud.topBar.node(), scoreLabel)) {
    for (size_t i = 0; i < stars_.size(); ++i) {
        stars_[i] = {nodeIn(group_, markEntries[i]), nodeIn(group_, litEntries[i]), nodeIn(group_, burstEntries[i])};
    }
}

void StarBar::reset() {
    scorePercent_ = 0;
    starCount_ = 0;
    setNumber(score_, 0, scorePattern);
    bar_->setPercent(0);
    setAllVisible({bar_, tip_, tipSparkle_}, false);
    for (size_t i = 0; i < stars_.size(); ++i) {
        Star& star = stars_[i];
        // With star scores of 1000, 2000 and 4000 the stars stand at 25, 50 and 100 percent of the
        // bar.
        star.percent = percentOf(hud_.play.settings.stars[i]);
        for (Node* node : {star.mark, star.lit, star.burst}) node->setX(star.percent / full * bar_->size().width);
        setAllVisible({star.lit, star.burst}, false);
    }
}

void StarBar::addScore(int points, bool won) {
    const int score = Key::score.add(points);
    setNumber(score_, score, scorePattern);
    scorePercent_ = percentOf(score);
    if (won) {
        award(scorePercent_);
        // The star count is stored on every call after the win, so it has to follow `award`.
        UserData::setStarTailor(starCount_, hud_.play.levelIndex);
    }
    // The seeds go by the call, not by the number of points.
    hud_.topBar.addSeeds(won ? seedsPerScoreAfterWin : seedsPerScore);
}

void StarBar::tick() {
    const float shown = bar_->percent();
    // An equal value still moves on, so the bar comes to rest up to one step beyond the score and
    // surely passes a star that lies exactly on it. At a score of 0 it takes a single step to 0.3,
    // which `barShowsFrom` keeps out of sight.
    if (shown > scorePercent_) return;

    bar_->setPercent(shown + percentPerTick);
    if (shown >= barShowsFrom) bar_->setVisible(true);
    const float end = shown * bar_->size().width / full;
    tip_->setX(end + 3);
    tipSparkle_->setX(end + 1);
    setAllVisible({tip_, tipSparkle_}, scorePercent_ > tipShowsAbove && shown < full);

    const auto isDue = [shown](const Star& star) { return !star.lit->visible() && shown >= star.percent; };
    // One star is lit per tick. The visible `lit` node marks it as done until `reset` hides it.
    if (const auto due = std::ranges::find_if(stars_, isDue); due != stars_.end()) light(*due);
}

int StarBar::countStars() {
    // This overwrites `starCount_`, and the bar may lag behind: with stars at 25 and 50, a score
    // at 60 percent but a bar at 30 gives one star.
    award(bar_->percent());
    return starCount_;
}

float StarBar::percentOf(int score) const {
    // The lower limit of 1 prevents a division by zero when the level's third star has no score.
    const int threeStars = std::max(hud_.play.settings.stars.back(), 1);
    return std::min(static_cast<float>(score) / static_cast<float>(threeStars) * full, full);
}

void StarBar::award(float percent) {
    const auto passed = std::ranges::count_if(stars_, [percent](const Star& star) { return percent >= star.percent; });
    // When no star is passed, the earlier count stays; only `reset` brings it back to 0.
    if (passed > 0) starCount_ = static_cast<int>(passed);
}

void StarBar::light(const Star& star) {
    playSoundSurvey(starSound);
    star.lit->setVisible(true);
    star.burst->setScale(0.1f);
    runInstead(star.burst, sequence(show(), spawn(scaleTo(1.5f, 3), rotateBy(1.5f, 360)),
                                    spawn(scaleTo(1, 0.1f), rotateBy(1, 360)), hide()));
    addParticles(group_, starSparks, {.at = star.lit->position(), .z = 100});
}
