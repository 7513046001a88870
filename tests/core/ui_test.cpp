/*
 * Checks popups through opening, idling and closing, the buttons on them, and coin labels that
 * roll to a new amount. The Popups fixture starts each test with a popup that has been open for a
 * second, so its sound is already on record. Time passes only through the driver, which lets a
 * test act in the middle of an animation.
 */
#include "core/ui/button.h"
#include "core/ui/count_up.h"
#include "core/ui/popup.h"
#include "support/test_host.h"

namespace {

using namespace engine;
using namespace testing;

class Popups : public HostTest {
protected:
    Popups() {
        popup->open();
        game->wait(1);
    }

    int taps = 0;
    int closings = 0;
    // Must be declared before button, which is looked up in it during initialisation. The Ref
    // keeps the popup valid after it has removed itself from the host.
    engine::Ref<Popup> popup = host->add<Popup>(ResourceId{361}, PopupStyle{.idle = Frames{40, 100}});
    Widget* button = onTap(popup, "done_button", [this] { ++taps; });
};

TEST_F(Popups, OpenIdleAndCloseOnceWithTheirSounds) {
    game->wait(3);
    EXPECT_THAT(popup->layout()->frame(), AllOf(Ge(40), Le(100)));
    EXPECT_TRUE(popup->closeAndRemove([this] { ++closings; }));
    // A popup that is already closing refuses, and this second callback is dropped, so closings
    // ends at 1.
    EXPECT_FALSE(popup->close([this] { ++closings; }));
    game->wait(0.3);
    EXPECT_EQ(closings, 0);
    game->wait(0.1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_THAT(game->takeSounds(), ElementsAre("zemko_pa_rim_though.ogg", "zemko_pa_glo_unless.ogg"));
}

TEST_F(Popups, ClosedWhileOpeningNeverIdleAndReopenedWhileClosingStay) {
    popup->open();
    popup->close();
    game->wait(1);
    // Frame 204 lies outside the idle range of 40 to 100, so the interrupted opening did not go on
    // into idling.
    EXPECT_EQ(popup->layout()->frame(), 204);

    popup->open();
    popup->close([this] { ++closings; });
    // Reopening calls off the close together with its callback.
    popup->open();
    game->wait(1);
    EXPECT_EQ(closings, 0);
    EXPECT_TRUE(game->canTap("done_button"));
}

TEST_F(Popups, IgnoreATapThatEndsOnceTheyAreClosing) {
    game->press(button->worldBox().centre());
    popup->close();
    game->release(button->worldBox().centre());
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(button->color(), white);
}

TEST_F(Popups, WorkAgainAfterTheirSceneDiedInMidClose) {
    popup->close([this] { ++closings; });
    game->show(make<Node>());
    // The popup is now shown as a scene itself, and the close that was cut off must neither block
    // it nor report later.
    game->show(popup);
    popup->InitActEbco();
    popup->open();
    game->wait(1);
    game->tap("done_button");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(closings, 0);
}

TEST_F(Popups, TheirButtonsTintClickAndActOnlyOnRelease) {
    game->takeSounds();
    game->press(button->worldBox().centre());
    EXPECT_EQ(button->color(), (Color{213, 213, 213}));
    game->release({5, 5});
    EXPECT_EQ(button->color(), white);
    EXPECT_EQ(taps, 0);

    const Color greyed{130, 130, 130};
    button->setColor(greyed);
    game->tap("done_button");
    // The tint gives back the colour from before the press, not plain white.
    EXPECT_EQ(button->color(), greyed);
    EXPECT_EQ(taps, 1);
    // Two presses but one sound: the press released elsewhere stays silent.
    EXPECT_THAT(game->takeSounds(), ElementsAre("zemko_pa_div_roundtrip.wav"));
}

using CoinLabels = HostTest;

TEST_F(CoinLabels, RollToTheLatestTarget) {
    // A distance above 10 shrinks by a fifth, rounded down: 11 moves by 2 to 9. Distances of 10
    // and 3 move by one, and a distance of 2 is covered at once.
    for (const auto [shown, target, next] : {std::array{0, 1000, 200}, {11, 0, 9}, {0, 10, 1}, {3, 0, 2}, {0, 2, 2}}) {
        EXPECT_EQ(countUpStep(shown, target), next);
    }
    auto* label = host->add<Label>("0");
    rollCoinLabel(label, 1000, 0.1f);
    game->wait(0.25);
    // Two steps fit into 0.25 seconds: 0 to 200, then a fifth of the remaining 800 gives 360.
    EXPECT_EQ(label->text(), "360");
    rollCoinLabel(label, 12'345'678, 0.1f);
    game->wait(10);
    EXPECT_EQ(label->text(), "12345678");
    EXPECT_EQ(label->scaleX(), 0.8f);
    rollCoinLabel(label, 9'999'999, 0.1f);
    game->wait(10);
    EXPECT_EQ(label->text(), "9999999");
    // Eight digits shrank the label, and rolling back to seven does not enlarge it; only
    // setCoinLabel restores the scale.
    EXPECT_EQ(label->scaleX(), 0.8f);
    setCoinLabel(label, 9'999'999);
    EXPECT_EQ(label->scaleX(), 1.0f);
}

}  // namespace
