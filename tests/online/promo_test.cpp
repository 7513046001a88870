/*
 * Checks the places where the game shows other games: the big ad, the list of more games, the
 * settings drawer and the button on the HUD. A server on this machine hands out the lists and
 * pictures, and the fixture relaunches the game against it with the names a test chooses. Which
 * game a surface offers is then read from the link that its download button opens. That link comes
 * from a log that is emptied by reading, so it must be asked for after each tap and only once.
 */
#include <cmath>
#include <set>

#include "core/java/bridge.h"
#include "core/sounds.h"
#include "engine/base/log.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "online/http_helper.h"
#include "online/promo/choices.h"
#include "online/promo/promo_button.h"
#include "support/loopback_server.h"
#include "support/promo_lists.h"
#include "support/shop_test.h"

using namespace testing;

namespace {

using Names = std::vector<std::string>;
constexpr ResourceId bigAdDialog{888}, downloadButton{898}, fullScreenAd{905};
// One more than the five places a surface fills, so a draw always leaves one out. Each name has
// four letters before its extension, the length that the tap counters' keys use.
const Names sixGames{"kite.png", "moon.png", "fern.png", "wave.png", "plum.png", "reef.png"};

GameInfoList gamesNamed(const Names& names) {
    GameInfoList games;
    for (const std::string& name : names) games.emplace_back().imageAddress = "http://games.test/" + name;
    return games;
}

Names namesOf(const auto& games) {
    Names names;
    for (const GameInfo& game : games) names.push_back(game.imageFileName());
    return names;
}

class Promo : public ShopTest {
protected:
    /// Launches against a server whose four lists all hold these games.
    void enterWith(const Names& names, GameType type = GameType::home, const Names& unserved = {}) {
        // Long lists get no pictures of their own and fall to the shared one below, which spares
        // the drawing of hundreds.
        if (names.size() < 20) {
            for (const std::string& name : names) server_.serve("/" + name, {picture(name)});
        }
        // Comes after the loop above, so that a name in both lists ends up refused.
        for (const std::string& name : unserved) server_.serve("/" + name, {.status = 404});
        server_.serve("*", {picture("other")});
        servePromoLists(server_, names);
        // The address must be known before the relaunch, because the game asks for its lists from
        // then on.
        options.server = server_.address();
        relaunch();
        enter(type);
        Key::highestLevel.set(6);
        game->wait(0.5);
        game->wait(0.5);
        // Drops what was sent while starting, so the first opened() sees only what the test itself
        // causes.
        game->takeCalls();
    }

    /// The file name in the link that was opened since the last call.
    std::string opened() {
        for (const std::string& call : game->takeSent()) {
            if (call.starts_with("openUrl")) return call.substr(call.rfind('/') + 1);
        }
        return "";
    }

    /// Opens the big ad's dialog, taps its download button and closes it again: the file name in the link it opened.
    std::string downloadFromBigAd() {
        NodeArbitraryWrapperGame* ad = popups().bigAd;
        ad->show(BigAdMode::quitDialog);
        game->wait(1);
        touch(ad, {downloadButton});
        // Read before the dialog is closed, so nothing the closing sends can mix with it.
        std::string name = opened();
        tap(ad, {bigAdDialog, closeButton});
        return name;
    }

private:
    /// A disc on a ground whose colour comes from the name.
    std::string picture(const std::string& name) {
        constexpr int side = 64;
        engine::Image image({side, side});
        for (int pixel = 0; pixel < side * side; ++pixel) {
            // A disc of radius 16 around the middle of a 64 by 64 picture.
            const bool disc = std::hypot(pixel % side - side / 2, pixel / side - side / 2) < side / 4;
            const auto tone = [&](int letter) {
                // The first three characters give red, green and blue, and the ground grows
                // lighter by one each row. For "k", 107 * 53 % 190 is 161, so red runs from 161 to
                // 224. The most possible is 189 + 63 = 252, which still fits a byte.
                return static_cast<std::uint8_t>(disc ? 255 : name[letter] * 53 % 190 + pixel / side);
            };
            image.pixels[pixel] = {tone(0), tone(1), tone(2), 255};
        }
        const auto file = dataFolder.path() / "served.png";
        engine::savePng(image, file);
        // Goes through a file because the server needs the encoded PNG bytes, not the pixels.
        return *engine::readFile(file);
    }

    LoopbackServer server_;
};

TEST_F(Promo, NothingShowsWithoutUsableGames) {
    // The first half enters without any lists served; the second serves lists of full length.
    enter();
    Key::highestLevel.set(6);
    EXPECT_FALSE(scene->moresRangeIsReady());
    popups().bigAd->show(BigAdMode::quitDialog);
    scene->ShowCrosstabOtherBtnNode();
    game->wait(1);
    EXPECT_FALSE(popups().bigAd->isShowing());
    EXPECT_THAT(game->view().texts, IsEmpty());

    // Five entries are enough to fill the places, so it must be their names that make them
    // unusable.
    enterWith(Names(5, "69.png"));
    EXPECT_FALSE(PartnerGameBtnSuppose::getInstance()->newGameIsHang());
    enterWith(Names(5, "v69.jpg"));
    EXPECT_FALSE(popups().bigAd->moresRangeIsReady());
}

TEST_F(Promo, LongListsAreServed) {
    Names names;
    // Numbers 100 to 329 make 230 games, far past the places there are to fill.
    for (int number = 100; number < 330; ++number) names.push_back(fillIn("g%d.png", number));
    enterWith(names);
    EXPECT_TRUE(PartnerGameBtnSuppose::getInstance()->newGameIsHang());
    EXPECT_TRUE(popups().bigAd->moresRangeIsReady());
    EXPECT_TRUE(scene->moresRangeIsReady());
}

TEST_F(Promo, ChoicesFillTheirSlotsFromShortLists) {
    EXPECT_THAT(namesOf(drawPromoGames(gamesNamed({"a"}))), Each("a"));
    // Three games for five places: the draw puts "a" in the last two, the first of the list
    // serving as filler.
    EXPECT_THAT(namesOf(drawPromoGames(gamesNamed({"a", "c", "d"}))), ElementsAre(_, Ne("a"), Ne("a"), "a", "a"));
    const auto tapped = [](const GameInfo& game) { return game.imageFileName() == "c.jpg"; };
    // "xb.jpg" and "game.jpg" are left out. Of the rest "gameb.jpg" leads, "c.jpg" moves behind
    // "d.jpg" because it was tapped, and the open places stay empty.
    EXPECT_THAT(namesOf(chooseMoreGames(gamesNamed({"gameb.jpg", "xb.jpg", "c.jpg", "d.jpg", "game.jpg"}), tapped)),
                ElementsAre("gameb.jpg", "d.jpg", "c.jpg", "", ""));
}

TEST_F(Promo, TheBigAdRotatesThroughFiveGamesUntilAdsAreRemoved) {
    enterWith(sixGames);
    NodeArbitraryWrapperGame* ad = popups().bigAd;
    Names shown;
    // Five games are drawn from the six, so the sixth showing is back at the first.
    for (int showing = 0; showing < 6; ++showing) {
        shown.push_back(downloadFromBigAd());
        EXPECT_FALSE(ad->isShowing());
        EXPECT_FALSE(game->sees("#898"));
    }
    EXPECT_EQ(shown.back(), shown.front());
    EXPECT_THAT(std::set(shown.begin(), shown.end()), SizeIs(5));

    removeAds();
    EXPECT_FALSE(ad->moresRangeIsReady());
}

TEST_F(Promo, TheBigAdDrawsOnlyFromTheFirstGamesItIsGiven) {
    enter();
    NodeArbitraryWrapperGame* ad = popups().bigAd;
    // Without any lists neither a plain count nor zero may make an ad ready, or crash.
    for (const int count : {5, 0}) {
        ad->fn2(count);
        ad->fn4(count);
        ad->fn5();
    }
    EXPECT_FALSE(ad->startAdReady());
    EXPECT_FALSE(ad->moresRangeIsReady());

    enterWith(sixGames);
    // The relaunch has built the popups anew, so the earlier pointer must not be used any more.
    ad = popups().bigAd;
    using Shown = std::set<std::string>;
    // The cases run in order on the same ad. The third relies on the second: a negative count
    // draws nothing, so both earlier games are still shown. The last asks for more than there are
    // places, and gets five.
    const std::pair<int, Matcher<Shown>> cases[] = {
        {1, ElementsAre("kite.png")},
        {2, ElementsAre("kite.png", "moon.png")},
        {-3, ElementsAre("kite.png", "moon.png")},  // the earlier draw stays
        {100, SizeIs(5)},
    };
    // Five showings make one full round, so the set holds what is on show wherever the rotation
    // stands.
    const auto linksOfFiveShows = [&] {
        Shown links;
        for (int showing = 0; showing < 5; ++showing) links.insert(downloadFromBigAd());
        return links;
    };
    for (const auto& [count, shown] : cases) {
        SCOPED_TRACE(count);
        const Shown before = linksOfFiveShows();
        ad->fn4(count);
        // The new draw must not reach the screen until the next call puts it there.
        EXPECT_EQ(linksOfFiveShows(), before) << "staged games are not on show yet";
        ad->fn5();
        EXPECT_THAT(linksOfFiveShows(), shown);
    }
    ad->fn2(1);
    ad->show(BigAdMode::startAd);
    game->tap({360, 640});
    EXPECT_EQ(opened(), "kite.png");
}

TEST_F(Promo, UnwiredHandlersOnlyAnswerWithTheirTintAndClick) {
    enter();
    const std::pair<std::string, std::function<void(engine::Widget*, engine::TouchEvent)>> handlers[] = {
        {"big ad", [](auto* sender,
                      auto event) { NodeArbitraryWrapperGame::getInstance()->MustBtnViewGameTouch(sender, event); }},
        {"more games",
         [](auto* sender, auto event) { NodeMoresJust::getInstance()->MustBtnViewGameTouch(sender, event); }},
    };
    for (const auto& [name, handler] : handlers) {
        SCOPED_TRACE(name);
        // A plain button stands in for the real ones, so the handlers are tried without any list
        // or link behind them.
        auto* button = scene->add<engine::Button>("appear/mot_infinite.png");
        button->setPosition({360, 640});
        button->setTouchable(true);
        button->setTouchHandler(handler);
        // Empties the log, so that the click checked below is the only sound in it.
        game->takeSounds();
        game->press({360, 640});
        EXPECT_NE(button->color(), engine::white);
        game->release({360, 640});
        EXPECT_EQ(button->color(), engine::white);
        EXPECT_THAT(game->takeSounds(), ElementsAre(HasSubstr(std::string(Sounds::click.name))));
        EXPECT_THAT(game->takeCalls(), IsEmpty());
        button->removeFromParent();
    }
    EXPECT_EQ(HttpHelper::getInstance(), nullptr);
}

TEST_F(Promo, TheStartAdCountsItsTapsAndCloses) {
    enterWith(sixGames);
    popups().bigAd->show(BigAdMode::startAd);
    game->tap({360, 640});
    // The counter's key ends in the first four letters of the game's name, such as "kite".
    EXPECT_EQ(OuterIntFromDefault("enterGameTouchTimes_" + opened().substr(0, 4)), 1);
    tap(popups().bigAd, {fullScreenAd, closeButton});
    EXPECT_FALSE(popups().bigAd->visible());
}

TEST_F(Promo, TheSettingsDrawerTurnsToTheLeastTappedGame) {
    enterWith(sixGames);
    scene->settings().open();
    game->wait(1);
    touch(scene->settings().promoPanel(), {downloadButton});
    EXPECT_EQ(opened(), "kite.png");
    // The seconds are ticked by hand instead of waited for. The tap above has put "kite.png" one
    // ahead, so the drawer turns to a game with fewer taps.
    for (int second = 0; second < 59; ++second) scene->tickPromoPanel();
    game->wait(0.1);
    touch(scene->settings().promoPanel(), {downloadButton});
    EXPECT_EQ(opened(), "moon.png");
}

TEST_F(Promo, MoreGamesCountsTapsAndNeverWritesOneOfTheGamesKeys) {
    // The third name is the odd one, without an extension. Tapping it must still open its link but
    // leave the save alone.
    enterWith({"kiteb.png", "moon.png", "rive_patient", "fern.png", "wave.png"});
    Key::coins.set(777);
    scene->showMoresGameChopstick();
    game->wait(1);
    EXPECT_EQ(scene->redDot, 5);
    tap(popups().moreGames, {"btn_download_2", downloadButton});
    EXPECT_EQ(opened(), "moon.png");
    tap(popups().moreGames, {"btn_download_3", downloadButton});
    EXPECT_EQ(opened(), "rive_patient");
    EXPECT_EQ(Key::coins.get(), 777);
    // Two games were tapped but the dot falls only from 5 to 4: the tap on "moon.png" is noted,
    // the one on the odd name is not.
    EXPECT_EQ(scene->redDot, 4);
    tap(popups().moreGames, {closeButton});
    EXPECT_FALSE(game->sees("#898"));
}

TEST_F(Promo, MoreGamesRecountsItsRedDotEachSecondUntilTheFifthPicture) {
    // The fifth picture is refused, so the list stays incomplete and the recount goes on.
    enterWith({"kiteb.png", "moon.png", "fern.png", "wave.png", "plum.png"}, GameType::home, {"plum.png"});
    game->wait(1.1);
    EXPECT_EQ(scene->redDot, 4);
    // Marks the game in the save without a tap, so only a recount can bring the number down to 3.
    setTheatreBool("moon.png", true);
    game->wait(1.1);
    EXPECT_EQ(scene->redDot, 3);
}

TEST_F(Promo, TheButtonLeavesTheHudForAPopupAndComesBack) {
    enterWith(sixGames, GameType::level);
    engine::Node* hud = scene->add<engine::Node>();
    // The button is placed on a node of its own, so that its return can be checked by its parent.
    scene->promoDock().placeOnHud(hud, {600, 1000});
    EXPECT_TRUE(game->canTap("promo_button"));

    scene->showLinkLayer();
    game->wait(1.5);
    EXPECT_FALSE(game->sees("promo_button"));
    // While the popup is up the button is off the HUD, yet its downloads still work and are
    // counted by game.
    touch(PartnerGameBtnSuppose::getInstance(), {"btn_download_3"});
    EXPECT_EQ(OuterIntFromDefault("stir_serialization" + opened().substr(0, 4)), 1);

    tap(popups().rateUs, {closeButton});
    // Closing the popup must give the button back to the node it was taken from, not merely show
    // it again.
    EXPECT_EQ(PartnerGameBtnSuppose::getInstance()->parent(), hud);
    EXPECT_TRUE(game->canTap("promo_button"));
}

TEST_F(Promo, SlowEverySurfaceIsWholeOnBothScreens) {
    const std::pair<std::string, std::function<void()>> openings[] = {
        {"quit",
         [&] {
             popups().bigAd->showStoryButtom();
             popups().bigAd->show(BigAdMode::quitDialog);
         }},
        {"start_ad", [&] { popups().bigAd->show(BigAdMode::startAd); }},
        {"more_games", [&] { scene->showMoresGameChopstick(); }},
        {"drawer", [&] { scene->settings().open(); }},
        {"icons", [&] { scene->openBoosterDialog(ShowBuyToolType::bird); }},
        {"button",
         [&] {
             scene->promoDock().placeOnHud(scene, {600, 1000});
         }},
    };
    // The screen's shape is an option of the launch, so the game is relaunched for each.
    for (const bool tall : {false, true}) {
        options.tall = tall;
        enterWith({"kiteb.png", "moon.png", "fern.png", "wave.png", "plum.png"});
        for (const auto& [name, open] : openings) {
            // A fresh scene for each opening, so that nothing left open covers the next one.
            enter(GameType::level);
            open();
            game->wait(1.3);
            // Either sign will do, since some surfaces have a badge and others a download button.
            EXPECT_TRUE(game->sees("new_badge") || game->sees("#898")) << name;
            look("promo_" + name);
        }
    }
}

}  // namespace

TEST_F(Promo, TheSingleButtonLogsTheLinkItOpens) {
    std::vector<std::string> lines;
    // Set before the launch, so the final check also covers starting up: the one expected line
    // must be the only one logged.
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    enterWith(sixGames, GameType::level);
    engine::Node* hud = scene->add<engine::Node>();
    scene->promoDock().placeOnHud(hud, {600, 1000});
    game->tap("promo_button");
    const std::string link = "https://games.test/" + opened();
    // This button opens a link too, but must add no line of its own.
    touch(PartnerGameBtnSuppose::getInstance(), {"btn_download_3"});
    // The sink refers to a local list, so it must be taken out before the test ends.
    engine::setLogSink({});
    EXPECT_THAT(lines, ElementsAre("click btn , to:" + link));
}
