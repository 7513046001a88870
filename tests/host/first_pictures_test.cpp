#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "app/transition_scene.h"
#include "core/game_state.h"
#include "core/java/java_reports.h"
#include "core/player/keys.h"
#include "data/level_table.h"
#include "drive/board_host.h"
#include "engine/gfx/textures_ahead.h"
#include "engine/render/offscreen.h"
#include "engine/scene/stage.h"
#include "home/level_start/keys.h"
#include "support/game_test.h"
#include "support/level_scene_test.h"

namespace {

constexpr int firstSecond = 60;
constexpr int mostSteps = 1200;
constexpr int mostWaits = 5000;
constexpr auto threadsWork = std::chrono::milliseconds(1);
/// The level tests' own: one without guides, and a level won by any shot.
struct Levels : LevelSceneTest {
    using LevelSceneTest::allowVideos;
    using LevelSceneTest::easyLevel;
    using LevelSceneTest::plainLevel;
};
constexpr int level = Levels::plainLevel;
constexpr std::string_view winPanelClose = "win_body/close_button";
/// The first level whose start dialog offers videos.
constexpr int videoLevel = 20;
constexpr std::string_view homePlay = "top_panel/play_button/play_button", twoBubbles = "video_box/add_bubbles_offer";
/// Room for every texture, so that none is let go of: what the budget costs is the bench's to show.
constexpr std::size_t roomForAll = std::size_t{1} << 30;

/// Each scene's list of the pictures that it draws first is kept true: entered as a player enters it, on a machine
/// whose decoding threads are never late, no frame of the scene, from its build to a second after its fade, decodes a
/// texture. One that does is missing from the list.
class FirstPictures : public GameTest, public testing::WithParamInterface<bool> {
protected:
    explicit FirstPictures(std::string server = "local")
        : GameTest({.tall = GetParam(), .server = std::move(server)}) {}

    /// The textures that frames of `scene` had to make while drawing.
    int madeEntering(const std::string& scene, const std::function<void()>& start) {
        // A renderer of its own, so that what the scene before drew does not count.
        screen_.reset();
        screen_.emplace(roomForAll);
        const auto arrived = [&] { return game->scene() == scene && !engine::stage().fading(); };
        const int made = madeUntil(start, arrived, [&] { return game->scene() == scene; });
        EXPECT_EQ(game->scene(), scene);
        return made;
    }

    /// The textures that frames had to make while `counts` held, from `start` until a second after `arrived`.
    int madeUntil(const std::function<void()>& start, const std::function<bool()>& arrived,
                  const std::function<bool()>& counts) {
        start();
        made_ = 0;
        for (int steps = 0, settled = 0; steps < mostSteps && settled < firstSecond; ++steps) {
            for (int waits = 0; waits < mostWaits && !engine::texturesAhead().done(); ++waits) {
                std::this_thread::sleep_for(threadsWork);
                frame(counts);
            }
            game->step();
            frame(counts);
            if (arrived()) ++settled;
        }
        return made_;
    }

    /// Shoots the easy level until its win panel has opened; the textures that opening it made.
    int madeWinning() {
        return madeUntil([] {},
                         [&] {
                             if (!game->canTap(winPanelClose) && drive::boardOnStage()->isAccepting())
                                 game->tap({360, 800});
                             return game->canTap(winPanelClose);
                         },
                         [] { return true; });
    }

private:
    void frame(const std::function<bool()>& counts) {
        const engine::FrameStats drawn =
            screen_->draw(engine::stage().designSize(), [](engine::Canvas& canvas) { engine::stage().draw(canvas); });
        if (counts()) made_ += drawn.texturesMade;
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
    EXPECT_EQ(madeWinning(), 0) << "the win panel's opening";
    // Home after a win shows what the level brought.
    ASSERT_TRUE(game->canTap(winPanelClose));
    EXPECT_EQ(madeEntering("home", [&] { game->tap(winPanelClose); }), 0);
    game->wait(2);
    EXPECT_EQ(madeEntering("ball-drop", [] { changeScene(TargetScenes::ballDrop); }), 0);
    game->wait(2);
    EXPECT_EQ(madeEntering("home", [] { changeScene(TargetScenes::home); }), 0);
}

/// Without a server, so that no offer comes up over home's play button.
class FirstPicturesByVideo : public FirstPictures {
protected:
    FirstPicturesByVideo() : FirstPictures("none") {}
};

// Play opens the level-start dialog on the home scene, whose two-bubbles video fades straight into the level, whose win
// panel then offers videos.
TEST_P(FirstPicturesByVideo, NoSceneDecodesATextureAsItOpensAfterAVideo) {
    game->launch();
    EXPECT_EQ(madeEntering("home", [] {}), 0);
    game->wait(2);
    replaceLevel(videoLevel, parseLevelFile(Levels::easyLevel));
    Key::currentLevel.set(videoLevel);
    Key::highestLevel.set(videoLevel);
    Key::showLevelStartDialog.set(true);
    LevelStartKey::offersTwoBubbles.set(true);
    Levels::allowVideos();
    fadeToScene(TargetScenes::home);
    game->wait(0.6);
    EXPECT_EQ(madeUntil([&] { game->tap(homePlay); }, [&] { return game->canTap(twoBubbles); }, [] { return true; }), 0)
        << "the level-start dialog's opening";
    EXPECT_EQ(madeEntering("level",
                           [&] {
                               game->tap(twoBubbles);
                               game->wait(1);
                               JavaReports::sendVideoWatched();
                           }),
              0);
    EXPECT_EQ(madeWinning(), 0) << "the win panel's opening, with its videos";
}

INSTANTIATE_TEST_SUITE_P(BothHeights, FirstPictures, testing::Bool(),
                         [](const auto& height) { return height.param ? "tall" : "normal"; });
INSTANTIATE_TEST_SUITE_P(BothHeights, FirstPicturesByVideo, testing::Bool(),
                         [](const auto& height) { return height.param ? "tall" : "normal"; });

}  // namespace
