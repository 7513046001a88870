/*
 * Runs a countdown for the timed mode on the level clock and adds a few separate HUD effects. Each
 * call of update takes one step off time_, shows the rest and ends the game at zero, while an
 * hourglass puts time back. The seeds, the video offer and the sounds do not touch time_.
 */
#include "level/spare/spare_hud.h"

#include <algorithm>

#include "core/java/rewarded_video.h"
#include "core/player/user_data.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"
#include "shop/grants/coin_flight.h"

using namespace engine;

namespace {

constexpr float warningSeconds = 5, secondsPerHourglass = 30;
constexpr Color warningTint{255, 130, 114};
constexpr int flyingSeeds = 10, worthOfSeed = 2, doubleSeedsPlacement = 14;

}  // namespace

void SpareHud::update() {
    time_ -= static_cast<float>(stepSeconds);
    auto* clock = nodeIn<TextWidget>(hud_.topBar.node(), LevelEntry::clock);
    // The cast drops the fraction, so 5.9 seconds show as 5, still without the warning tint, which
    // starts at 5.0.
    setNumber(clock, static_cast<int>(time_));
    clock->setColor(time_ <= warningSeconds ? warningTint : white);
    if (time_ <= 0) hud_.scene.gameOver();
}

void SpareHud::menuHourglassSpiritBack() {
    UserData* player = UserData::getInstance();
    if (player->getHourglass() < 1) return;
    player->addHourglass(-1);
    // Capped at 60: with 45 seconds left the clock goes to 60, not 75.
    time_ = std::min(time_ + secondsPerHourglass, fullTime);
}

void SpareHud::collectWhite(Vec2 from, Vec2 to) {
    flyCoins(&hud_.layer, {.from = from, .to = to, .count = flyingSeeds},
             [&topBar = hud_.topBar] { topBar.addSeeds(flyingSeeds * worthOfSeed); });
}

void SpareHud::CostBtnWatchDoubleEnvironmentTouch() {
    if (!hud_.menuCanSickleave() || !hud_.listener->gameConcurrencyNotifyBtnFunction()) return;
    const VideoRequest request{doubleSeedsPlacement, "14double_seeds", "watch_video_game_double_seeds_taped"};
    if (!requestVideo(request, &hud_.layer, {})) hud_.scene.showLimitAdsLayer();
}

void SpareHud::movesLeft() {
    playSoundSurvey("zemko_pa_aus_madam", SoundKind::ogg);
}

void SpareHud::PdaWinSoundEffect() {
    playSoundSurvey("you_win", SoundKind::ogg);
}
