/*
 * Plays sketched boards in the running game and checks what a player would notice: the rows left,
 * score, shots, sounds and stored progress. play() starts a level from a sketch, settings and a
 * level index; shootAt() and fireAt() send a bubble to a cell, the latter leaving it in flight so
 * that a test can interfere. settle() and game->wait() give effects time to finish before the
 * checks. Sounds and shown numbers come from the recording host, progress from engine::store() and
 * the keys.
 */
#include <set>

#include "board/board_test.h"
#include "board/bubble/bubble.h"
#include "core/player/keys.h"
#include "data/level_table.h"
#include "engine/anim/rig.h"

namespace {

using enum BubbleType;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr engine::Vec2 nextBubble{544, 242};

using BoardPlay = BoardTest;

TEST_F(BoardPlay, AWinStoresProgressAndPaysForTheShotsLeft) {
    play({". . . . R@ R"}, "shots 4\npandas 1", 7);
    engine::store().set("gene_record", 7);
    board().onBtnPolarregionSwap();
    shootAt({1, 4});
    ASSERT_TRUE(board().isWon());
    board().GrandGameOver();
    game->wait(3.2);
    const auto waiting = [this](engine::Vec2 place) {
        return std::ranges::count_if(board().children(), [&](const auto& child) {
            const auto* bubble = dynamic_cast<const PatientThose*>(&*child);
            return bubble && bubble->visible() && bubble->position() == place;
        });
    };
    EXPECT_EQ(waiting({544, 182}), 1) << "the third bubble stays while the others fly";
    game->wait(9);

    // std::erase() counts the "seated" entries and removes them in one step. The next check
    // compares the remaining sounds in exact order, so it depends on this line having run.
    EXPECT_EQ(std::erase(host->heard, "seated"), 2) << "the second one falls after the win";
    EXPECT_THAT(host->heard, ElementsAre("ready go", "won", "no fever", "win display", "win panel"));
    EXPECT_EQ(Key::currentLevel.get(), 8);
    EXPECT_EQ(Key::highestLevel.get(), 8);
    EXPECT_EQ(Key::wardrobePandas.get(), 1);
    EXPECT_EQ(getDefaultSeveral("ConsecutiveVictories", 0), 1);
    EXPECT_THAT(board().field().occupied(), IsEmpty());
    EXPECT_EQ(host->shotsShown, 0);
    // The shot completes a group of three: the panda for 510 and two plain bubbles for 20 each.
    // Another bubble falls for 30, and three of the four shots are left at 500 each, 2080 in all.
    EXPECT_EQ(host->score(), 510 + 2 * 20 + 30 + 3 * 500) << "the panda, two bursts, one fall and three shots";

    board().onBtnNext();
    settle();
    EXPECT_EQ(board().getLevel(), 8);
    EXPECT_EQ(host->shotsShown, loadLevelSettings(8).shots);
    EXPECT_EQ(board().getNormalBubbleSubPandaCount(), 0);
    game->tap({360, 700});
    settle();
    EXPECT_EQ(host->times("ready go"), 2);
    EXPECT_FALSE(board().isWon());
}

TEST_F(BoardPlay, TheJavaSideHearsEachResultOnce) {
    game->launch();
    const auto resultOf = [this](const Rows& rows, bool booster) {
        play(rows, "shots 1\npandas 1", 7);
        Key::boosterUsed.set(booster);
        game->takeSent();
        shootAt({1, 4});
        board().GrandGameOver();
        return game->takeSent();
    };
    EXPECT_THAT(resultOf({". . . . R@ R"}, false), ElementsAre("pavexSendMessage 30008", "setCurrentLevel 9"));
    // With a booster used, a win sends the same 40008 as a loss; the "setCurrentLevel 9" after it
    // is what still sets the two apart.
    EXPECT_THAT(resultOf({". . . . R@ R"}, true), ElementsAre("pavexSendMessage 40008", "setCurrentLevel 9"));
    EXPECT_THAT(resultOf({". . . . B B"}, false), ElementsAre("pavexSendMessage 40008"));
}

TEST_F(BoardPlay, TheLastLevelStaysTheLast) {
    engine::store().set("gene_record", 859);
    play({". . . . R@ R"}, "pandas 1", 859);
    shootAt({1, 4});
    EXPECT_EQ(Key::currentLevel.get(), 859);
    EXPECT_EQ(Key::highestLevel.get(), 859);
}

TEST_F(BoardPlay, RunningOutOfShotsLosesUntilShotsAreAdded) {
    play({". . B B B B B B"}, "shots 1");
    shootAt({1, 2});
    game->wait(3);
    EXPECT_EQ(host->times("game over 0"), 1);
    // This tap comes after the loss and must not fire: the field still gains nothing but the one
    // red bubble.
    game->tap({360, 700});
    game->wait(10);
    EXPECT_THAT(rows(), ElementsAre(". . B B B B B B", ". . R"));
    EXPECT_EQ(host->times("lost"), 1);

    board().onWorkplaceAddBubble(ShotOffer::three);
    EXPECT_TRUE(board().isAddingShots());
    settle();
    EXPECT_EQ(host->shotsShown, 3);
    for (const Cell cell : {Cell{1, 4}, Cell{1, 6}, Cell{0, 0}}) shootAt(cell);
    game->wait(3);
    EXPECT_EQ(host->times("game over 0"), 2);
}

TEST_F(BoardPlay, SeatedPandasCryAfterALossUntilShotsAreAddedToNone) {
    const auto crying = AnyOf("littleCryAni1_1", "littleCryAni1_2");
    const auto seated = [this] {
        std::vector<std::string> animations;
        for (const auto& child : board().children())
            if (const auto* bubble = dynamic_cast<const PatientThose*>(&*child); bubble && bubble->getIsFloor())
                for (const auto& part : bubble->children())
                    if (const auto* rig = dynamic_cast<const engine::Rig*>(&*part))
                        animations.emplace_back(rig->animation());
        return animations;
    };
    for (const bool newArt : {false, true}) {
        SCOPED_TRACE(newArt);
        engine::store().set("bNewBubbleAni", newArt);
        // The last shot frees one of two wanted pandas, so the level is lost while that panda is
        // still on its way down.
        play({". . R R@"}, "shots 1\npandas 2");
        shootAt({1, 2});
        game->wait(8);
        EXPECT_THAT(seated(), ElementsAre("littleCryAni1_2")) << "it sat down after the loss";
        board().onWorkplaceAddBubble(ShotOffer::three);
        settle();
        EXPECT_THAT(seated(), ElementsAre(Not(crying)));

        // Here the level is lost by the shot that lands beside XX, with 18 of 20 shots left.
        // Adding shots then leaves the panda crying, unlike above, where none were left.
        play({". . R R@ . . XX"}, "pandas 2");
        shootAt({1, 2});
        game->wait(8);
        shootAt({1, 6});
        game->wait(3);
        board().onWorkplaceAddBubble(ShotOffer::three);
        game->wait(3);
        EXPECT_THAT(seated(), ElementsAre(crying)) << "shots were left";
    }
}

TEST_F(BoardPlay, ShotsBoughtDuringTheLastFlightArrive) {
    engine::store().set("watc_loader", 12);
    play({". . B B B"}, "shots 1");
    // fireAt() returns with the bubble still in flight. Buying now brings in 5 shots before the
    // empty count can be judged a loss, so 0 + 5 are left.
    fireAt({1, 2});
    board().onWorkplaceAddBubble(ShotOffer::usual);
    settle();
    EXPECT_EQ(board().getRemainingBubbleCount(), 5);
    EXPECT_EQ(host->times("lost"), 0);
    shootAt({1, 4});
}

TEST_F(BoardPlay, WhatIsCutLooseFallsChargesAndFreesItsPanda) {
    // The shot bursts with both reds for 3 * 20. Without {0, 4} nothing holds the blue at {1, 3}
    // or the green panda hanging on it, so both fall, for 30 and 0: 90 in all.
    play({". . . . R R", ". . . B", ". . . G@"}, "lanterns 0.1 0.1 0 0");
    shootAt({1, 5});
    game->wait(4);
    EXPECT_THAT(rows(), ElementsAre(""));
    EXPECT_EQ(host->rescuedShown, 1);
    EXPECT_THAT(host->heard, IsSupersetOf({"charge 2", "fall charge 1"}));
    EXPECT_EQ(host->score(), 3 * 20 + 30) << "a panda that falls scores nothing";
}

TEST_F(BoardPlay, AShotOnBareCeilingFallsOffAndScores) {
    play({"B"});
    shootAt({0, 5});
    game->wait(4);
    EXPECT_THAT(rows(), ElementsAre("B"));
    EXPECT_EQ(host->score(), 30);
}

TEST_F(BoardPlay, BurstsInARowMultiplyAndBringTheFever) {
    play({"B B B B B B B B B B", "R R B R R B R R B R R", ". . . . . . . . . . . ."});
    shootAt({2, 1});
    shootAt({2, 4});
    game->wait(3);
    EXPECT_EQ(host->score(), 60 + 2 * 60);

    // Four bursts in a row bring no fever, the fifth does, and a shot onto the empty ceiling ends
    // it. The C pair hangs from the P at {1, 9}, so it must be burst before the P group.
    play({"R R . Y Y . G G . P", ". . . . . . . . . P", ". . . . . . . . . C C"}, "order R Y G C P R R");
    for (const Cell cell : {Cell{1, 0}, Cell{1, 3}, Cell{1, 6}, Cell{3, 9}}) shootAt(cell);
    EXPECT_EQ(host->times("fever"), 0);
    shootAt({1, 8});
    EXPECT_EQ(host->times("fever"), 1);
    shootAt({0, 4});
    EXPECT_EQ(host->times("no fever"), 1);
}

TEST_F(BoardPlay, TheFirstLevelExplainsMatchingTwice) {
    play({"B B B B B B B B"}, "", 0);
    for (const int column : {1, 3, 5}) shootAt({1, column});
    EXPECT_EQ(host->times("match guide"), 2);
}

TEST_F(BoardPlay, BubblesEndOnTheirCentresAfterRipplesAndScrolling) {
    for (const bool tall : {false, true}) {
        options.tall = tall;
        restart();
        Rows tower(16, "B B G G Y Y B B G G");
        tower.insert(tower.end(), {". . . . R R", ". . . . B", ". . . . . G", ". . . . . Y"});
        play(tower);
        const float lowestY = board().field().geometry().centre({19, 0}).y;
        EXPECT_EQ(lowestY, tall ? 714 : 658);
        shootAt({20, 5});
        // This shot joins the two reds of row 16, and everything below them loses its hold. With
        // row 15 now the lowest, the field must scroll until that row stands where row 19 stood.
        shootAt({16, 3});
        game->wait(2);
        EXPECT_EQ(board().field().geometry().centre({15, 0}).y, lowestY);
        expectAllInPlace();
    }
}

TEST_F(BoardPlay, ATouchHurriesTheIntroOfATallBoard) {
    // Sixty rows make a long intro. The tap at 0.5 s shortens it and is not taken for a shot, as
    // all 20 are still there afterwards.
    replaceLevel(1, sketchLevel(Rows(60, "R B G@"), "pandas 3"));
    host = engine::make<RecordingBoardHost>(1);
    game->show(host);
    game->wait(0.5);
    game->tap({360, 700});
    game->wait(3.2);
    EXPECT_TRUE(board().isAccepting());
    EXPECT_EQ(host->times("ready go"), 1);
    EXPECT_EQ(board().getRemainingBubbleCount(), 20);
    expectAllInPlace();
}

TEST_F(BoardPlay, EachPlayFollowsItsOwnOrder) {
    replaceLevel(1, sketchLevel({"R B Y G@"}, "order Y B R G\norder G R B"));
    // With no earlier play the first order is used, which starts with Y; after 1 or 190 plays it
    // is the second, starting with G. The stored count then becomes 1 or 2, even when it was 190.
    const std::pair<int, BubbleType> readyAfterPlays[] = {{0, yellow}, {1, green}, {190, green}};
    for (const auto& [plays, ready] : readyAfterPlays) {
        Key::levelPlays(2).set(plays);
        host = engine::make<RecordingBoardHost>(1);
        EXPECT_EQ(board().readyKind(), ready) << plays;
        EXPECT_EQ(Key::levelPlays(2).get(), plays == 0 ? 1 : 2);
    }
}

TEST_F(BoardPlay, AColourThatLeavesTheBoardLeavesTheShooter) {
    // The burst removes the last green bubbles while the order still has greens to come, so the
    // shooter has to depart from the order.
    play({". . . G G"}, "order G G G G G");
    shootAt({1, 3});
    EXPECT_NE(board().readyKind(), green);
    EXPECT_NE(board().nextKind(), green);
}

TEST_F(BoardPlay, ALevelWithoutALiteralColourIsBlue) {
    start(sketchLevel({"? ? ? ?@ Qm"}));
    EXPECT_EQ(at({0, 0}).kind, blue);
    EXPECT_EQ(board().readyKind(), blue);
    shootAt({1, 1});
    EXPECT_TRUE(board().isWon());
}

TEST_F(BoardPlay, AnAreaSharesItsColourOnlyOnEarlyLevels) {
    const auto coloursOfArea = [this](int index) {
        play({"e e e e e e e e G Y", "e e e e e e e e"}, "", index);
        std::set<BubbleType> kinds;
        for (int column = 0; column < 8; ++column) kinds.insert({at({0, column}).kind, at({1, column}).kind});
        return kinds.size();
    };
    EXPECT_EQ(coloursOfArea(199), 1);
    EXPECT_GT(coloursOfArea(200), 1);
}

TEST_F(BoardPlay, AReleaseDuringASwapFiresTheNewBubbleFromTheLauncher) {
    play({"G Y . . B B B"}, "order G Y R R");
    // Nothing waits for the swap, so the release falls in the middle of it. Yellow flies as the
    // new ready bubble and green is left for the next shot.
    game->tap(nextBubble);
    shootAt({1, 4});
    EXPECT_EQ(at({1, 4}).kind, yellow);
    EXPECT_EQ(board().readyKind(), green);
}

TEST_F(BoardPlay, SwapsGoByThePlacesAndTheShotsLeft) {
    // The order is G Y R. A single shot has nothing to swap with; two places or two shots exchange
    // G and Y; three places with three shots move everything up, giving Y and then R.
    const std::tuple<int, bool, BubbleType, BubbleType> cases[] = {
        {1, false, green, yellow}, {3, false, yellow, green}, {2, true, yellow, green}, {3, true, yellow, red}};
    for (const auto& [shots, thirdPlace, ready, next] : cases) {
        play({"G Y"}, "order G Y R\nshots " + std::to_string(shots));
        if (thirdPlace) board().onBtnPolarregionSwap();
        game->tap(nextBubble);
        EXPECT_EQ(std::pair(board().readyKind(), board().nextKind()), std::pair(ready, next)) << shots << thirdPlace;
    }
}

TEST_F(BoardPlay, OnlyTouchesInTheConeAndOutsideTipsFire) {
    play({"B B"});
    for (const engine::Vec2 point : {engine::Vec2{100, 100}, {700, 300}, {360, 1250}}) game->tap(point);
    const auto ready = std::ranges::find_if(board().children(), [](const auto& child) {
        return dynamic_cast<const PatientThose*>(&*child) && child->visible() &&
               child->position() == engine::Vec2{360, 270};
    });
    ASSERT_NE(ready, board().children().end());
    // The angle is measured from straight up. From the bubble at {360, 270} the release at {700,
    // 300} lies 340 to the right and 30 above, and atan(340 / 30) is 84.96 degrees. The later
    // release at {360, 1250} does not turn it back.
    EXPECT_NEAR((*ready)->rotation(), 84.96, 0.01) << "it turns toward a release beside the cone";
    host->tips = {.aimTip = true};
    for (const engine::Vec2 point : {engine::Vec2{600, 600}, {100, 600}, {100, 600}, {600, 600}}) game->tap(point);
    host->tips = {.colourTip = true};
    for (const engine::Vec2 point : {engine::Vec2{360, 700}, {330, 80}}) game->tap(point);
    game->wait(2);
    EXPECT_EQ(board().getRemainingBubbleCount(), 20);
    EXPECT_THAT(host->heard, ElementsAre("ready go", "tip step", "tip step", "colour button"));
}

TEST_F(BoardPlay, NobodyCanEnableTouchInTheMiddleOfATurn) {
    play({". . . B B"});
    fireAt({1, 3});
    // The call has to be refused while the shot flies. Otherwise the touch after it would fire a
    // second bubble and leave 18 shots.
    board().setEnable();
    board().onTouch({360, 700});
    EXPECT_FALSE(board().isEnabled());
    settle();
    EXPECT_EQ(board().getRemainingBubbleCount(), 19);
}

TEST_F(BoardPlay, TouchComesBackWhenTheLastEffectOfTheTurnIsOver) {
    struct Case {
        std::string name;
        Rows before;
        Cell target;
        int level;
        double seconds;  ///< From the shot's resolution.
        Rows after;
    };
    const Case cases[] = {
        {"a miss", {". . . . B"}, {1, 4}, 1, 0.3, {". . . . B", ". . . . R"}},
        {"a burst", {". . . . R R"}, {1, 4}, 1, 0.4, {""}},
        {"a gift bag that becomes a lantern", {". $1 R . R"}, {0, 3}, 853, 2.53, {". Lr"}},
    };
    for (const auto& [name, before, target, level, seconds, after] : cases) {
        play(before, "", level);
        fireAt(target);
        ASSERT_TRUE(game->waitUntil([this] { return host->resolutions == 1; })) << name;
        int steps = 0;
        // A step is 1/60 s, so the miss takes about 18 steps and the burst 24. The tolerance of
        // 1.01 steps allows for whole steps, and the limit of 600 gives up after 10 s.
        for (; !board().isAccepting() && steps < 600; ++steps) game->step();
        EXPECT_NEAR(steps / 60.0, seconds, 1.01 / 60) << name;
        EXPECT_THAT(rows(), ElementsAreArray(after)) << name;
    }
}

TEST_F(BoardPlay, AGoodCoverSavesTheLastShot) {
    play({". . . R+ R . G"}, "shots 1");
    shootAt({1, 3});
    // Firing brings the count from 1 to 0, and the burst R+ then gives 2. The loss has to wait for
    // them.
    game->wait(4);
    EXPECT_EQ(host->times("lost"), 0);
    EXPECT_EQ(host->shotsShown, 2);
    shootAt({1, 6});
}

TEST_F(BoardPlay, ABadCoverTakesTheLastShotsButNotAWin) {
    play({". . . R- R"}, "shots 2");
    shootAt({1, 3});
    game->wait(5);
    // One shot is left after firing, and the cover's penalty stops at 0 instead of going below it.
    EXPECT_EQ(board().getRemainingBubbleCount(), 0);
    EXPECT_EQ(host->times("game over 0"), 1);

    play({". . . R- R@"}, "shots 2\npandas 1");
    shootAt({1, 3});
    game->wait(12);
    EXPECT_EQ(host->times("lost"), 0);
    EXPECT_THAT(host->heard, Contains("win panel"));
}

TEST_F(BoardPlay, AShotInFlightMayStillWinWhenABadCoverArrives) {
    bool arrivedInFlight = false;
    // The penalty arrives some time after the burst. Several pauses are tried to have it come
    // during the second flight; where the level is already lost, the pause is skipped.
    for (const double pause : {0.6, 0.9, 1.2, 1.5}) {
        play({". R- R . . R@ R"}, "shots 3\npandas 1");
        shootAt({1, 1});
        game->wait(pause);
        if (board().isLost()) continue;
        fireAt({1, 5});
        game->waitUntil([this] { return board().getRemainingBubbleCount() < 2; });
        arrivedInFlight |= board().getNormalBubbleSubPandaCount() == 0;
        settle();
        EXPECT_TRUE(board().isWon()) << pause;
        EXPECT_EQ(host->times("lost"), 0) << pause;
    }
    // Without this check the test could pass although no pause had produced the case it is about.
    EXPECT_TRUE(arrivedInFlight);
}

}  // namespace
