/*
 * Calls the level's heads-up layer directly for features that these tests start by hand: a timed
 * mode with its warning and hourglasses, the closing of a loss, a gift popup and a question before
 * a tool is used. Each test begins a walled level, sets the layer's state or the player's stock,
 * calls the layer's method and then reads the result from nodes, captions, saved keys or the
 * scene. The timed mode is moved on by explicit calls of update, so its values can be checked
 * exactly.
 */
#include "core/game_state.h"
#include "core/player/lives.h"
#include "core/player/user_data.h"
#include "engine/ui/sprite.h"
#include "online/promo/promo_button.h"
#include "support/level_scene_test.h"

using namespace testing;

namespace {

class HudUncalledTest : public LevelSceneTest {
protected:
    static EuropeLayerFifth& layer() { return scene().hud(); }
    static engine::Node* tagged(int tag) { return hud().root->children().front()->childByTag(tag); }
    /// Whether the level's own clock still counts.
    bool clockRuns() {
        // Two seconds of game time pass in here, so whatever depends on the moment has to be
        // checked before the call.
        const std::string before = game->textAt("time/clock_label");
        game->wait(2);
        return game->textAt("time/clock_label") != before;
    }
};

}  // namespace

TEST_F(HudUncalledTest, TheTimedModeWarnsOverItsLastSecondsAndEndsTheGameAtZero) {
    constexpr int secondsTag = 131, barTag = 29, markerTag = 125, levelTag = 122, warningTag = 46;
    struct Case {
        float start;
        std::string seconds;
        bool warns, over;
    };
    // Each update takes a sixtieth off: 30 becomes 29.98 and shows 29, 5.01 becomes 4.99 and
    // brings the warning, and 0.01 falls below zero, which shows 0 and ends the game without a
    // warning.
    for (const Case& row :
         {Case{30, "29", false, false}, Case{5.01f, "4", true, false}, Case{0.01f, "0", false, true}}) {
        SCOPED_TRACE(row.start);
        play(plainLevel, walledLevel(9));
        layer().setTime(row.start);
        layer().update(0);
        // A sixtieth of a second goes even though the update was given 0, so the step does not
        // come from its argument.
        EXPECT_FLOAT_EQ(layer().getTime(), row.start - 1 / 60.0f);
        EXPECT_EQ(game->textAt("timed_seconds"), row.seconds);
        EXPECT_EQ(game->textAt("timed_level"), std::to_string(plainLevel));
        auto* bar = static_cast<engine::LoadingBar*>(tagged(barTag));
        // The time may end slightly below zero, but the bar stops at empty. A full bar stands for
        // 60 seconds, so 29.98 left gives about 49.97 percent.
        EXPECT_NEAR(bar->percent(), std::max(layer().getTime(), 0.0f) / 60 * 100, 0.01);
        // The marker stands at 211 with a full minute left and moves left by the bar's width as
        // the time runs down to zero.
        EXPECT_NEAR(bar->childByTag(markerTag)->position().x, 211 - (1 - layer().getTime() / 60) * bar->size().width,
                    0.01);
        EXPECT_TRUE(tagged(secondsTag)->visible() && tagged(levelTag)->visible());
        EXPECT_EQ(tagged(warningTag)->visible(), row.warns);
        EXPECT_EQ(clockRuns(), !row.over);
        if (row.over) scene().mResume();
    }
}

TEST_F(HudUncalledTest, TheWarningDropsInOnceAndThenItsClockTurns) {
    constexpr int warningTag = 46, warningClockTag = 45;
    play(plainLevel, walledLevel(9));
    engine::Node* warning = tagged(warningTag);
    // Read before the first update, which moves the warning up to where its fall begins.
    const engine::Vec2 home = warning->position();
    layer().setTime(4.2f);
    layer().update(0);
    EXPECT_EQ(warning->position().y, 650);
    EXPECT_EQ(game->textAt("timed_warning_seconds"), "4");
    game->wait(0.6);
    // A second update inside the last seconds must leave the warning where it landed, not drop it
    // again.
    layer().update(0);
    EXPECT_EQ(warning->position(), home);
    game->wait(0.5);
    EXPECT_LT(warning->childByTag(warningClockTag)->rotation(), -90);
    // Time gained during the warning takes it away again at the next update.
    layer().setTime(20);
    layer().update(0);
    EXPECT_FALSE(warning->visible());
}

TEST_F(HudUncalledTest, AnHourglassBuysThirtySecondsUpToAMinuteAndItsButtonBuysTheNext) {
    struct Case {
        int hourglasses;
        float before, after;
    };
    play(plainLevel, walledLevel(9));
    UserData* player = UserData::getInstance();
    // An hourglass adds 30 seconds: 20 becomes 50, but 40 becomes 60 because a minute is the most.
    // With none in stock, neither the time nor the stock changes.
    for (const Case& row : {Case{0, 20, 20}, Case{1, 20, 50}, Case{2, 40, 60}}) {
        SCOPED_TRACE(row.hourglasses);
        player->setHourglass(row.hourglasses);
        layer().setTime(row.before);
        layer().menuHourglassSpiritBack();
        EXPECT_FLOAT_EQ(layer().getTime(), row.after);
        EXPECT_EQ(player->getHourglass(), std::max(row.hourglasses - 1, 0));
    }
    // The last row left one hourglass, which the tap on the button spends to turn 10 seconds into
    // 40.
    tagged(23)->setVisible(true);
    EXPECT_EQ(game->textAt("hourglass_count"), "1");
    layer().setTime(10);
    game->tap("hourglass_button");
    EXPECT_FLOAT_EQ(layer().getTime(), 40);
    EXPECT_EQ(player->getHourglass(), 0);
    EXPECT_EQ(game->textAt("hourglass_count"), "0");
}

TEST_F(HudUncalledTest, ClosingTheLossAsksTheSceneForAReplayWhenItHasOne) {
    struct Case {
        bool listener;
        int lives;
        GameBackType back;
        std::string scene;
    };
    // With a listener, the lives left decide which kind of replay is asked for; without one, the
    // level stays and nothing is asked.
    for (const Case& row :
         {Case{true, 3, GameBackType::replay, "transition"},
          Case{true, 0, GameBackType::replayWithoutLives, "transition"}, Case{false, 3, GameBackType::none, "level"}}) {
        SCOPED_TRACE(row.lives);
        play(plainLevel, walledLevel(9));
        Key::lives.set(row.lives);
        // The value outlives a level, so the answer of the row before would otherwise still be
        // there for the last row, which expects none.
        gameBackType = GameBackType::none;
        if (!row.listener) layer().setListener(nullptr);
        layer().closeLoseCrazy();
        game->wait(0.1);
        EXPECT_EQ(gameBackType, row.back);
        EXPECT_EQ(game->scene(), row.scene);
    }
}

TEST_F(HudUncalledTest, TheSweetGiftOpensOnceSellsThroughJavaAndTakesThePromoButtonAlong) {
    // The promo button refreshes only while it stands beside a popup.
    const auto promoBeside = [] { return PartnerGameBtnSuppose::getInstance()->scheduled("refresh"); };
    play(plainLevel, walledLevel(9));
    EXPECT_FALSE(promoBeside());
    layer().showSweetGiftLayer();
    // The second call must not stack another popup: one tap on the close button below has to clear
    // the screen.
    layer().showSweetGiftLayer();
    game->wait(1);
    EXPECT_EQ(layer().children().back()->zOrder(), 5);
    EXPECT_TRUE(promoBeside());
    tapWhenThere("ok_button");
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 85"));
    game->tap("close_button");
    game->wait(0.5);
    EXPECT_FALSE(game->sees("ok_button"));
    EXPECT_FALSE(promoBeside());
    EXPECT_TRUE(board().isAccepting());

    // Closing has to let the popup open anew, or the guard against a second one would block it for
    // good.
    layer().showSweetGiftLayer();
    game->wait(1);
    EXPECT_TRUE(game->sees("ok_button"));
    // Closed by a call, the popup is gone after a single step.
    layer().closeSweetGiftLayer();
    game->step();
    EXPECT_FALSE(game->sees("ok_button"));
}

TEST_F(HudUncalledTest, TheToolQuestionHoldsTheBoardUntilItIsAnswered) {
    struct Case {
        const char* answer;
        int deathsLeft;
    };
    // The one death tool in stock is kept on "no" and spent on "yes".
    for (const Case& row : {Case{"tool_no_button", 1}, Case{"tool_yes_button", 0}}) {
        SCOPED_TRACE(row.answer);
        Key::deaths.set(1);
        play(plainLevel, walledLevel(9));
        layer().EverythingToolUseIntro(Tool::death);
        layer().TaskToolAdlIntroPanel(true);
        game->wait(0.5);
        // True just while the question stands, and during that time menuCanSickleave refuses.
        EXPECT_TRUE(layer().PassengerColumnToolIntroPanel());
        EXPECT_FALSE(hud().menuCanSickleave());
        game->tap(row.answer);
        game->wait(0.5);
        EXPECT_FALSE(layer().PassengerColumnToolIntroPanel());
        EXPECT_EQ(Key::deaths.get(), row.deathsLeft);
    }
}
