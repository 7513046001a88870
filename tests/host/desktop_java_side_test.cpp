#include "host/desktop/desktop_java_side.h"

#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "support/game_test.h"

namespace {

class DesktopSide : public GameTest {
protected:
    DesktopSide() { setJavaSide(java); }

    /// The store item that is reported for a message, or -1.
    int itemFor(int code) {
        // Clears the item of the call before, so that a message without a purchase reads as -1.
        PassDefaultInt("fair_dataset", -1);
        java.pavexSendMessage(code);
        java.update(0);
        return OuterIntFromDefault("fair_dataset");
    }

    bool agrees = true;
    // The answer is read when the question is asked, so a test can change `agrees` midway.
    DesktopJavaSide java{{.ask = [this](auto&&...) { return agrees; }}};
};

TEST_F(DesktopSide, ReportsThePurchasesThatThePlayerAgreesTo) {
    // A code that sells something reports the item 50 below it, such as 63 for item 13.
    const std::map<int, int> items{{51, 1},  {56, 6},  {57, 7},  {63, 13}, {64, 14}, {65, 15},
                                   {72, 22}, {73, 23}, {75, 25}, {78, 28}, {79, 29}, {83, 33},
                                   {85, 35}, {50, -1}, {58, -1}, {76, -1}, {84, -1}};
    for (const auto& [code, item] : items) EXPECT_EQ(itemFor(code), item) << code;
    agrees = false;
    EXPECT_EQ(itemFor(51), -1);
}

TEST_F(DesktopSide, PlaysAVideoInAMomentAndQuitsWhenAsked) {
    Key::highestLevel.set(6);
    EXPECT_TRUE(isToReady());
    sendMesseageWizardAndroid(JavaMessage::rewardedVideo);
    java.update(0.6);
    EXPECT_FALSE(RoosterVideoWatched());
    java.update(1.1);
    EXPECT_TRUE(RoosterVideoWatched());

    sendMesseageWizardAndroid(JavaMessage::quit);
    java.update(0);
    EXPECT_TRUE(game->ended());
}

}  // namespace
