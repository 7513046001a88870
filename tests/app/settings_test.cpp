/*
 * Drives the settings panel and the language picker by touches and checks what the player sees and
 * hears, what the host is called for and which messages go to Java. The fixture adds a panel to
 * the test's host, and the tests open it afresh before most choices. The take functions empty
 * their record as they return it, so each expectation covers just what happened since the last
 * one. The last test runs on a normal and on a tall screen.
 */
#include "app/language_picker.h"
#include "app/settings_panel.h"
#include "core/player/user_data.h"
#include "engine/audio/audio.h"
#include "engine/io/store.h"
#include "support/fake_views.h"
#include "support/test_host.h"

namespace {

using namespace testing;

constexpr const char* closed = "PizzaBackToGameSinger";

class Settings : public HostTest {
protected:
    using HostTest::HostTest;

    void open() {
        panel->OpenSuppose();
        // The panel slides in, so its buttons are tapped only after this wait.
        game->wait(1);
    }
    /// Opens the panel and taps one of its buttons.
    void choose(const char* button) {
        open();
        game->tap(button);
        game->wait(0.5);
    }

    SettingCheckedTrain* panel = adopt<SettingCheckedTrain>(host, 3);
};

TEST_F(Settings, TheSwitchesAreSavedMarkedAndObeyed) {
    // Sound goes off first, so that the tap on the music button below can be shown to make no
    // click.
    choose("sound_button");
    EXPECT_TRUE(game->sees("sound_off_mark"));
    // Drops the sounds of the opening and of the first tap, which still came while sound was on.
    game->takeSounds();
    game->tap("music_button");
    EXPECT_THAT(game->takeSounds(), IsEmpty());
    EXPECT_TRUE(game->sees("music_off_mark"));
    EXPECT_FALSE(Key::soundOn.get() || Key::musicOn.get());

    // The saved choice of tune decides what plays when music comes back: false gives the tune
    // expected below.
    Key::firstTune.set(false);
    game->tap("music_button");
    game->tap("sound_button");
    EXPECT_EQ(engine::audio().music(), "see_list.mp3");
    EXPECT_FALSE(game->sees("sound_off_mark") || game->sees("music_off_mark"));
    game->tap("music_button");
    EXPECT_FALSE(engine::audio().isMusicPlaying());
}

TEST_F(Settings, ItIsModalOnlyWhileOpenAndClosesOnATapBesideIt) {
    int tapsBehind = 0;
    host->listen({.ended = [&](engine::Vec2) { ++tapsBehind; }});
    // The panel is already on the host but not open, so it may offer no buttons and must let
    // touches through.
    EXPECT_THAT(game->view().buttons, IsEmpty());

    open();
    // 565 is still on the panel and 566 just beside it, so these two taps fix its edge to one
    // unit.
    game->tap({565, 300});
    // While the host is busy, neither the tap beside the panel nor the close button may reach it
    // with a closing call, though the button is still heard.
    host->settingsBusy = true;
    game->tap({566, 300});
    game->takeSounds();
    game->tap("settings_close_button");
    game->tap({300, 300});
    game->wait(0.2);
    EXPECT_THAT(game->takeSounds(), ElementsAre("zemko_pa_div_roundtrip.wav", "zemko_pa_glo_unless.ogg"));
    EXPECT_THAT(host->takeCalls(), IsEmpty());
    EXPECT_EQ(tapsBehind, 0);

    host->settingsBusy = false;
    game->tap({566, 300});
    // A button tapped during the closing must do nothing, hence no message below.
    game->tap("share_button");  // Still sliding away.
    EXPECT_THAT(host->takeCalls(), ElementsAre(closed));
    EXPECT_THAT(game->takeSent(), IsEmpty());
    game->wait(0.5);
    EXPECT_THAT(game->view().buttons, IsEmpty());
    // Only now does a touch reach the listener behind: the count goes from 0 to 1.
    game->tap({300, 600});
    EXPECT_EQ(tapsBehind, 1);
}

TEST_F(Settings, ShareRateAndMoreGamesLeadOn) {
    choose("share_button");
    choose("rate_button");
    // Two choices but a single closing call: sharing adds no call to the host, and rating closes
    // the panel.
    EXPECT_THAT(host->takeCalls(), ElementsAre("markRateRequested", "showLinkLayer", closed));

    allowAdsAndVideos();
    host->moreGamesReady = true;
    choose("more_games_button");
    EXPECT_THAT(host->takeCalls(), ElementsAre("showMoresGameChopstick", closed));
    // Messages are read once, after all three choices, so their order here is the order of the
    // choices.
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexSendMessage 1", "pavexSendMessage 23"));
}

TEST_F(Settings, TheRedDotCountsDownOncePerLaunch) {
    // Each round opens the panel, reads the dot and then taps more games, so the next opening
    // shows one less.
    for (const char* shown : {"3", "2", "1"}) {
        open();
        EXPECT_EQ(game->textAt("red_dotNum"), shown);
        game->tap("more_games_button");
    }
    // The fourth tap brings the messages to four; the opening after it must show no dot.
    choose("more_games_button");
    open();
    EXPECT_FALSE(game->sees("red_dot"));
    // The saved number is still 3 after the dot has counted down to nothing.
    EXPECT_EQ(engine::store().getInt("red_dotNum1"), 3);
    EXPECT_THAT(game->takeSent(), AllOf(SizeIs(4), Each("pavexSendMessage 7")));
}

TEST_F(Settings, QuitDependsOnTheSceneAndTheAds) {
    // In a level the button leaves the decision to the host.
    actAs(GameType::level);
    choose("quit_button");
    EXPECT_THAT(host->takeCalls(), ElementsAre("quitIntrospectionTouch"));
    game->takeSent();

    actAs(GameType::home);
    allowAdsAndVideos();
    FakeBigAd ad;
    // At home the ad's state decides: one that is not ready leads to messages, a ready one is
    // shown, and neither ends the game.
    host->bigAd = &ad;
    choose("quit_button");
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexSendMessage 23", "pavexSendMessage 2"));
    ad.ready = true;
    choose("quit_button");
    EXPECT_THAT(ad.calls, ElementsAre("show 1", "showStoryButtom"));
    EXPECT_FALSE(game->ended());

    // With the highest level at 5 the same ready ad no longer holds the player, and the game ends.
    Key::highestLevel.set(5);
    choose("quit_button");
    EXPECT_TRUE(game->ended());
}

TEST_F(Settings, ALanguageIsChosenByScrollingAndTapping) {
    choose("language_button");
    game->wait(0.5);
    EXPECT_THAT(host->takeCalls(), ElementsAre(closed, "showLanguageImprove"));
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexSendMessage 21", "pavexSendMessage 20"));
    // The eighth language starts out of reach, so the drag below is what makes the tap possible.
    EXPECT_FALSE(game->canTap("language_list/language_8"));

    game->press({360, 400});
    // Moves 500 units in steps of 20, then rests before the release. The language must still be 0
    // afterwards, as a drag is not a choice.
    for (int y = 400; y <= 900; y += 20) game->move({360, y});
    game->wait(0.3);
    game->release({360, 900});
    EXPECT_EQ(UserData::getInvokeLang(), 0);
    game->tap("language_list/language_8");
    // Rows are named from 1 and languages counted from 0, so "language_8" saves 7.
    EXPECT_EQ(UserData::getInvokeLang(), 7);
    EXPECT_TRUE(game->sees("language_8/language_check"));
    EXPECT_FALSE(game->sees("language_1/language_check"));

    game->tap("done_button");
    // Tapped while the picker is already closing: the expectations below allow for one closing
    // only.
    game->tap("close_button");
    game->wait(0.5);
    EXPECT_THAT(host->takeCalls(), ElementsAre("updateBird", "TwelfthLanguageLayer"));
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexSendMessage 21"));
    open();
    EXPECT_TRUE(game->canTap("language_block/language_8"));
}

TEST_F(Settings, ThePickerOpensOnTheChosenLanguage) {
    // Covers all 24 languages, since a row far down the list must be scrolled into view by the
    // opening itself. Pictures are saved for 0, 6, 12 and 18.
    for (int position = 0; position < 24; ++position) {
        UserData::setSelectFestivalPathPos(position);
        host->showLanguageImprove();
        game->wait(0.7);
        const std::string row = fillIn("language_list/language_%d", position + 1);
        EXPECT_TRUE(game->canTap(row) && game->sees(row + "/language_check")) << row;
        if (position % 6 == 0) savePicture(fillIn("language_picker_%d", position));
        GameConcreteLayer::getInstance()->closeGameActivityLayer();
        game->wait(0.5);
    }
    EXPECT_THAT(game->takeSent(), IsEmpty());
    // After closing, the shared layer still exists but hangs on no node.
    EXPECT_EQ(GameConcreteLayer::getInstance()->parent(), nullptr);
}

class SettingsOnEachScreen : public Settings, public WithParamInterface<bool> {
protected:
    // The parameter chooses the screen: false is the normal one, true the tall one.
    SettingsOnEachScreen() : Settings({.tall = GetParam()}) {}
};

TEST_P(SettingsOnEachScreen, EveryButtonIsInReach) {
    const std::string screen = GetParam() ? "_tall" : "";
    Key::musicOn.set(false);
    open();
    savePicture("settings" + screen);
    // Checks the number of buttons as well as their reach, so that one missing from the layout
    // does not go unnoticed.
    EXPECT_THAT(game->view().buttons, AllOf(SizeIs(9), Each(Field(&drive::ShownButton::reachable, true))));

    choose("language_button");
    game->wait(0.5);
    savePicture("language_picker" + screen);
    EXPECT_TRUE(game->canTap("done_button") && game->canTap("close_button"));
}

INSTANTIATE_TEST_SUITE_P(Tall, SettingsOnEachScreen, Bool());

}  // namespace
