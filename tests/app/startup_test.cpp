/*
 * Launches the game and follows it through the transition scene, checking what is stored, what is
 * reported and when the next scene is built. A restart gives a second launch over the keys the
 * first one stored. Where arrival matters, the target's real scene is swapped for an empty one
 * that counts how often it is built.
 */
#include "app/transition_scene.h"
#include "core/player/keys.h"
#include "engine/scene/stage.h"
#include "online/server_clock.h"
#include "support/game_test.h"

namespace {

using namespace testing;

class Startup : public GameTest {
protected:
    /// Puts a bare scene in the place of `target`, so that only the transition is tested.
    void replace(TargetScenes target) {
        registerScene(target, [this] {
            ++built;
            return engine::make<engine::Scene>();
        });
    }

    int built = 0;
};

TEST_F(Startup, TheFirstLaunchWritesDefaultsThatLaterOnesLeaveAlone) {
    game->launch();
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexGetValue 1", "onEvent test_b_blast 2", "onEvent game_start 1"));
    EXPECT_TRUE(Key::soundOn.get());
    EXPECT_EQ(Key::contentTier.get(), 12);
    const int icon = Key::playerIcon.get();
    EXPECT_THAT(icon, AllOf(Ge(1), Le(30)));

    // The launch below has to keep the coins but put the mode back to false.
    Key::coins.set(80);
    Key::dailyLevelMode.set(true);
    // With another seed, an icon picked afresh would be unlikely to match the stored one.
    options.seed = 2;
    restart();
    game->launch();
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexGetValue 1", "onEvent game_start 2"));
    EXPECT_EQ(Key::coins.get(), 80);
    EXPECT_EQ(Key::playerIcon.get(), icon);
    EXPECT_FALSE(Key::dailyLevelMode.get());
}

TEST_F(Startup, TheLoadingScreenFitsTheScreenAndStaysThreeSeconds) {
    for (const bool tall : {false, true}) {
        options.tall = tall;
        restart();
        game->launch();
        replace(TargetScenes::home);
        // The first pass of the loop leaves the count at 1, so it has to start again here.
        built = 0;
        game->wait(2.9);
        savePicture(tall ? "loading_tall" : "loading");
        EXPECT_EQ(game->sees("loading_backdrop_tall"), tall);
        EXPECT_EQ(game->sees("loading_picture"), !tall);
        EXPECT_TRUE(WinterTimeData::netCriticalIsReady());
        EXPECT_EQ(built, 0);
        game->wait(1);
        EXPECT_EQ(built, 1);
        EXPECT_TRUE(DestinationSceneNinety::CoachShowEnterAd);
    }
}

TEST_F(Startup, LaterChangesAreBriefAndAnUnknownTargetLeadsNowhere) {
    game->launch();
    replace(TargetScenes::level);
    changeScene(TargetScenes::level);
    game->wait(0.6);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(engine::stage().fading());
    EXPECT_FALSE(DestinationSceneNinety::CoachShowEnterAd);

    changeScene(static_cast<TargetScenes>(3));
    // This is longer than the three seconds of the loading screen, so a late arrival would show.
    game->wait(5);
    EXPECT_EQ(game->scene(), "transition");
}

}  // namespace
