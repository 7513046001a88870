/*
 * Checks that a scene change readies the target's pictures ahead and still arrives where it was
 * last sent. Stepping the game and drawing it are separate here: step() moves time on, and the
 * stats() call after it draws the frame, without which the waiting pictures make no progress.
 */
#include "app/transition_scene.h"
#include "engine/gfx/textures_ahead.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"

namespace {

class Transition : public GameTest {
protected:
    Transition() { game->launch(); }

    /// Steps, drawing each frame as a display would, until `scene` shows and its fade is over.
    bool drawUntilOn(const std::string& scene) {
        // The limit makes a change that never arrives fail the test instead of hanging it.
        for (int steps = 0; steps < 600; ++steps) {
            if (game->scene() == scene && !engine::stage().fading()) return true;
            game->step();
            game->stats();
        }
        return false;
    }
};

TEST_F(Transition, ItHandsTheTargetsFirstPicturesToTheRendererWhichAloneDecodesThem) {
    ASSERT_TRUE(drawUntilOn("home"));
    // Starts from an empty list, so that pictures still waiting can only come from the change
    // below.
    engine::texturesAhead().prepare({});
    changeScene(TargetScenes::ballDrop);
    game->step();
    EXPECT_FALSE(engine::texturesAhead().done());

    // Without frames drawn, the list only waits.
    game->wait(0.3);
    EXPECT_FALSE(engine::texturesAhead().done());
    EXPECT_TRUE(drawUntilOn("ball-drop"));
}

TEST_F(Transition, AChangeRequestedWhilePicturesAreMadeReadyArrivesSafely) {
    ASSERT_TRUE(drawUntilOn("home"));
    changeScene(TargetScenes::ballDrop);
    // Three drawn frames put the second request in the middle of the first change.
    for (int frame = 0; frame < 3; ++frame) game->step(), game->stats();
    changeScene(TargetScenes::level);
    EXPECT_TRUE(drawUntilOn("level"));
    for (int frame = 0; frame < 600 && !engine::texturesAhead().done(); ++frame) game->step(), game->stats();
    EXPECT_TRUE(engine::texturesAhead().done());
}

}  // namespace
