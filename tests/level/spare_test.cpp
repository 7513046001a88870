#include "level/spare/spare_hud.h"
#include "support/level_scene_test.h"

using namespace testing;

using LevelSpareTest = LevelSceneTest;

TEST_F(LevelSpareTest, RunningOutOfTimePausesTheScene) {
    play(plainLevel, walledLevel(9));
    SpareHud timed(hud());
    timed.setTime(0.01f);
    timed.update();
    game->wait(3);
    EXPECT_EQ(game->textAt("time/clock_label"), "0");
    scene().mResume();
    game->wait(2);
    EXPECT_THAT(game->textAt("time/clock_label"), StartsWith("00:0"));
}
