#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "app/transition_scene.h"
#include "core/game_state.h"
#include "core/player/keys.h"
#include "data/level_table.h"
#include "drive/board_host.h"
#include "engine/gfx/textures_ahead.h"
#include "engine/render/offscreen.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"
#include "support/level_scene_test.h"

namespace {

constexpr int firstSecond = 60;
constexpr int mostSteps = 1200;
constexpr int mostWaits = 5000;
constexpr auto threadsWork = std::chrono::milliseconds(1);
/// The level tests' own: one without guides, and a level won by any shot.
struct Levels : LevelSceneTest {
    using LevelSceneTest::easyLevel;
    using LevelSceneTest::plainLevel;
};
constexpr int level = Levels::plainLevel;
constexpr std::string_view winPanelClose = "win_body/close_button";
/// Room for every texture, so that none is let go of: what the budget costs is the bench's to show.
constexpr std::size_t roomForAll = std::size_t{1} << 30;

/// Each scene's list of the pictures that it draws first is kept true: entered as a player enters it, on a machine
/// whose decoding threads are never late, no frame of the scene, from its build to a second after its fade, decodes a
/// texture. One that does is missing from the list.
class FirstPictures : public GameTest, public testing::WithParamInterface<bool> {
protected:
    FirstPictures() : GameTest({.tall = GetParam()}) {}

    /// The textures that frames of `scene` had to make while drawing.
    int madeEntering(const std::string& scene, const std::function<void()>& start) {
        // A renderer of its own, so that what the scene before drew does not count.
        screen_.reset();
        screen_.emplace(roomForAll);
        start();
        made_ = 0;
        for (int steps = 0, settled = 0; steps < mostSteps && settled < firstSecond; ++steps) {
            for (int waits = 0; waits < mostWaits && !engine::texturesAhead().done(); ++waits) {
                std::this_thread::sleep_for(threadsWork);
                frame(scene);
            }
            game->step();
            frame(scene);
            if (game->scene() == scene && !engine::stage().fading()) ++settled;
        }
        EXPECT_EQ(game->scene(), scene);
        return made_;
    }

private:
    void frame(const std::string& scene) {
        const engine::FrameStats drawn =
            screen_->draw(engine::stage().designSize(), [](engine::Canvas& canvas) { engine::stage().draw(canvas); });
        if (game->scene() == scene) made_ += drawn.texturesMade;
    }

    std::optional<engine::Offscreen> screen_;
    int made_ = 0;
};

TEST_P(FirstPictures, NoSceneDecodesATextureAsItOpens) {
    game->launch();
    EXPECT_EQ(madeEntering("home", [] {}), 0);
    game->wait(2);

    replaceLevel(level, parseLevelFile(Levels::easyLevel));
    Key::currentLevel.set(level);
    EXPECT_EQ(madeEntering("level", [] { changeScene(TargetScenes::level); }), 0);
    // Home after a win shows what the level brought.
    for (int shots = 0; shots < 20 && !game->canTap(winPanelClose); ++shots) {
        if (drive::boardOnStage()->isAccepting()) game->tap(engine::Vec2{360, 800});
        game->wait(1);
    }
    ASSERT_TRUE(game->canTap(winPanelClose));
    EXPECT_EQ(madeEntering("home", [&] { game->tap(winPanelClose); }), 0);
    game->wait(2);
    EXPECT_EQ(madeEntering("ball-drop", [] { changeScene(TargetScenes::ballDrop); }), 0);
    game->wait(2);
    EXPECT_EQ(madeEntering("home", [] { changeScene(TargetScenes::home); }), 0);
}

INSTANTIATE_TEST_SUITE_P(BothHeights, FirstPictures, testing::Bool(),
                         [](const auto& height) { return height.param ? "tall" : "normal"; });

}  // namespace
