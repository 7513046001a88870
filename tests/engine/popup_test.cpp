/*
 * Poses a popup's timeline at chosen frames and checks that whatever lies behind it can be tapped
 * just when its buy button is out of sight.
 */
#include "engine/anim/layout.h"
#include "engine/anim/timeline.h"
#include "support/game_test.h"

using namespace engine;

namespace {

using KitPopupTest = GameTest;

TEST_F(KitPopupTest, IsModalFromItsFirstMovingFrameToItsLast) {
    constexpr std::string_view file = "kit_sampler.layout";
    Node* layout = loadLayout(file);
    game->show(layout);
    const Timeline timeline = Timeline::run(layout, file);

    for (const auto& [frame, modal] : {std::pair{0, false}, {1, true}, {40, true}, {203, true}, {204, false}}) {
        timeline.pose(frame);
        EXPECT_EQ(game->canTap("behind"), !modal) << "frame " << frame;
        EXPECT_EQ(game->sees("panel/buy_button"), modal) << "frame " << frame;
    }

    // Playing to frame 40, unlike posing, runs through the opening as the game would, and both
    // buttons must then answer.
    timeline.play(0, 40);
    game->wait(1);
    EXPECT_TRUE(game->canTap("panel/close_button"));
    EXPECT_TRUE(game->canTap("panel/buy_button"));
    savePicture("kit_sampler");
}

}  // namespace
