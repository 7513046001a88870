#pragma once

#include "core/game_state.h"
#include "home/home_layer.h"
#include "support/level_scene_test.h"

/// A launched game, from which a test goes straight to the home scene.
class HomeTest : public LevelSceneTest {
protected:
    static constexpr std::string_view homePlay = "top_panel/play_button/play_button";

    using LevelSceneTest::LevelSceneTest;

    /// Comes home with that level index as the current and highest, and waits until the scene takes touches.
    void arrive(int levelIndex, GameBackType reason = GameBackType::none);
    /// Comes home twice, which leaves the daily-reward popup behind, and opens the page of a tab.
    void openPage(std::string_view tab);
    /// Taps, then waits for what the tap has set in motion.
    void tapAndSettle(std::string_view path);
    /// Reports the video as watched, and waits for the tick.
    void watchVideo();

    static GameMetreLevelModifier& home();
};
