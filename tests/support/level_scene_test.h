#pragma once

#include <gmock/gmock.h>

#include <string_view>

#include "core/clock.h"
#include "core/java/java_reports.h"
#include "core/player/keys.h"
#include "level/hud/hud.h"
#include "level/level_scene.h"
#include "support/game_test.h"

/// A launched game, from which a test goes straight into the level scene.
class LevelSceneTest : public GameTest {
protected:
    /// Won by any shot, with two pandas and three stars.
    static constexpr std::string_view easyLevel = R"(
shots 8
stars 100 1000 3000
order R R R R
grid
R R R R R R@ R@ R R R R R
 R R R R R R R R R R R
)";
    /// A level index that has no guide, no free tool and no booster notice.
    static constexpr int plainLevel = 12;

    explicit LevelSceneTest(drive::Options options = {});

    /// Its pandas sit behind a wall that no shot opens.
    static std::string walledLevel(int shots, int pandas = 3);
    /// Puts a level file in the place of that index, enters it, and waits for the end of Ready-Go.
    void play(int levelIndex, std::string_view levelFile);
    /// The same, up to the scene's first step.
    void enter(int levelIndex, std::string_view levelFile);
    void waitForPlay();
    /// Fires once the board takes touches.
    void shoot(engine::Vec2 toward = {360, 800});
    /// Waits until that button can be tapped and has come to rest.
    void waitFor(std::string_view button);
    void tapWhenThere(std::string_view button);
    /// Brings the player far enough for ads, and has the Java side report a video.
    static void allowVideos();

    static ArraySceneWave& scene() { return *ArraySceneWave::running(); }
    static ParameterLayerRiver& board() { return scene().board(); }
    static Hud& hud() { return scene().hud().parts(); }
};
