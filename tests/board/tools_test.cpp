/*
 * Arms the tools by button letters, fires them at sketched boards and checks what they clear,
 * score and cost. press() arms a tool or loads a lantern, and shootAt() or fireAt() then sends it
 * off; lightning and the three glass tools act on the press itself. Most tests compare the rows
 * and the shots left, where an unchanged 20 shows that a tool was used and 19 that an ordinary
 * shot or a lantern was.
 */
#include "board/armed_board_test.h"

namespace {

using enum BubbleType;

class BoardTools : public ArmedBoardTest {
protected:
    // Holds as long as no shot has been spent: red is the first ready bubble and the level starts
    // with 20 shots.
    void expectShooterAsBefore() {
        EXPECT_EQ(board().readyKind(), red);
        EXPECT_EQ(board().getRemainingBubbleCount(), 20);
    }
};

TEST_F(BoardTools, AToolsShotCostsNone) {
    struct Case {
        const char* what;
        const char* buttons;
        Rows before;
        Cell landing;
        Rows after;
    };
    // Delete five clears the bubble it hits and three to either side, here columns 1 to 7. The
    // sparkling blast clears the bubble it hits and the neighbours, but leaves the hit one
    // standing in the top row. In the lantern case delete five reaches columns 0 to 5, and the
    // lantern at 5 takes column 6 as well.
    const Case cases[] = {
        {"the colour bubble", "C", {"Y B B G G Y"}, {1, 2}, {"Y . . . . Y"}},
        {"armed twice", "CC", {"Y B B G G Y"}, {1, 2}, {"Y . . . . Y"}},
        {"it sets off a lantern", "C", {"Y Y Y Ly Y Y Y", ". . . . ."}, {1, 3}, {"Y Y"}},
        {"the bird", "P", {"Y B ** G G Y"}, {1, 2}, {". . **"}},
        {"delete five", "5", {"B B B B B B B B B"}, {1, 4}, {"B . . . . . . . B"}},
        {"at the wall", "55", {"B B ** B B"}, {1, 0}, {". . ** . B"}},
        {"through a lantern", "5", {"B B B B B Ly B B"}, {1, 2}, {". . . . . . . B"}},
        {"the sparkling blast", "S", {"B B B B B B", "B B B B B"}, {2, 2}, {"B B . . B B", "B . . . B"}},
        {"it spares the ceiling cell", "S", {"B B B B B"}, {1, 2}, {"B . B . B"}},
        {"the fireball", "F", {"B . . . . ** **", ". . . . . Sw"}, {2, 5}, {"B"}},
        {"it burns grass where no leaf grows", "F", {"B . . . . B\" B\""}, {1, 5}, {"B"}},
        {"the last one armed counts", "CPFS5", {"B B B B B B B B B"}, {1, 4}, {"B . . . . . . . B"}},
        {"also the other way", "5SFPC", {"Y B B G G Y"}, {1, 2}, {"Y . . . . Y"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Nine pandas are asked for and none is on the board, so emptying it cannot win and touch
        // has to come back.
        play(test.before, "pandas 9");
        press(test.buttons);
        fireAt(test.landing);
        EXPECT_TRUE(game->waitUntil([this] { return board().isAccepting(); }, 7));
        EXPECT_EQ(rows(), test.after);
        EXPECT_EQ(board().getRemainingBubbleCount(), 20);
        EXPECT_TRUE(isPlainColour(board().readyKind()));
        game->wait(3);
        expectNoStrays();
    }
}

TEST_F(BoardTools, OneThatIsPutBackLeavesAnOrdinaryShot) {
    // Putting back the last tool also drops the one armed before it: after CP and CF the red
    // bubble returns, not the colour bubble.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"C", [this] { board().TofuUpdateColorPolygonState(); }},
        {"P", [this] { board().notifyUpdateMelonNondependentState(); }},
        {"CP", [this] { board().notifyUpdateMelonNondependentState(); }},
        {"5", [this] { board().setDelectTieBubbleSkirt(false), board().showAvenueCenterAni(); }},
        {"S", [this] { board().setSparklingGreyBubbleFull(false), board().showAvenueCenterAni(); }},
        {"CF", [this] { board().OpenFireballBubbleState(false), board().showAvenueCenterAni(); }},
    };
    for (const auto& [buttons, putBack] : cases) {
        SCOPED_TRACE(buttons);
        play({"B B B B"});
        press(buttons);
        putBack();
        expectShooterAsBefore();
        shootAt({1, 2});
        EXPECT_EQ(rows(), (Rows{"B B B B", ". . R"}));
    }
}

TEST_F(BoardTools, TheSameToolCanBeArmedAgainAsSoonAsTouchIsBack) {
    for (const char* button : {"5", "S"}) {
        SCOPED_TRACE(button);
        play({"B B B B B B B B B", "B B B B B B B B"}, "pandas 9");
        press(button);
        fireAt({2, 4});
        ASSERT_TRUE(game->waitUntil([this] { return board().isAccepting(); }, 7));
        press(button);
        fireAt({2, 0});
        settle();
        // If the end of the first turn disarmed the second tool, its shot would be an ordinary one
        // and 19 would be left.
        EXPECT_EQ(board().getRemainingBubbleCount(), 20);
    }
}

TEST_F(BoardTools, TheBlastsAimMarksEvenTheCellsBeyondTheEdge) {
    play({"B B B B"}, "pandas 9");
    press("S");
    game->press(*drive::aimPointFor(board().field(), {1, 0}));
    game->wait(0.1);
    int marks = 0;
    int rings = 0;
    for (const auto& child : board().children()) {
        const auto* mark = dynamic_cast<const engine::Sprite*>(child.get());
        if (!mark || !mark->visible() || !mark->frame() || mark->frame()->name != "glo_unles_housework.png") continue;
        ++marks;
        rings += mark->children().front()->visible();
    }
    EXPECT_EQ(marks, 7) << "the corner cell and all its neighbours";
    EXPECT_EQ(rings, 2) << "only the two blue bubbles";
}

TEST_F(BoardTools, DeleteFiveAtTheRightEdgeOfTheTopRowStaysWithinAShortRowUnlessTheRowHoldsABubble) {
    // When the row holds a bubble, the target is column 11 and the 4 marks are columns 8 to 11. In
    // the empty row the 5 marks fit a target at column 10, the end of a short row: columns 7 to
    // 11.
    const std::pair<Rows, int> cases[] = {{{".", "B B B B"}, 5}, {{"B", "B B B B"}, 4}};
    for (const auto& [sketch, marks] : cases) {
        SCOPED_TRACE(sketch.front());
        start(sketchLevel(sketch, "pandas 9\norder R R R"));
        press("5");
        game->press(*drive::aimPointFor(board().field(), {0, 11}));
        game->wait(0.1);
        int shown = 0;
        for (const auto& child : board().children()) {
            const auto* mark = dynamic_cast<const engine::Sprite*>(child.get());
            shown += mark && mark->visible() && mark->frame() && mark->frame()->name == "glo_unles_housework.png";
        }
        EXPECT_EQ(shown, marks) << "three to either side of the target, cut at the edge";
    }
}

TEST_F(BoardTools, TheSparklingBlastScoresAGhostThatItLeavesAndDeleteFiveNeither) {
    // The ghost turns solid at the end of the turn, as after any shot.
    const std::tuple<const char*, Rows, Rows, int> cases[] = {
        {"S", {"B B B B B B", "B B B G~ B"}, {"B B . . B B", "B . . G' B"}, 5 * 50},
        {"5", {"B B B B B B", "B G~ B B B"}, {"B B B B B B", ". G'"}, 4 * 50},
    };
    for (const auto& [buttons, before, after, score] : cases) {
        SCOPED_TRACE(buttons);
        play(before, "pandas 9");
        press(buttons);
        fireAt({2, 2});
        EXPECT_TRUE(game->waitUntil([this] { return board().isAccepting(); }, 7));
        game->wait(2);
        EXPECT_EQ(rows(), after);
        EXPECT_EQ(host->score(), score);
    }
}

TEST_F(BoardTools, ALanternTakesThePlaceOfAToolAndThenKeepsIt) {
    for (const char* buttons : {"Pg", "Cg", "Fg", "5g", "gP", "gC", "gF", "gS", "gL"}) {
        SCOPED_TRACE(buttons);
        play(wall(15));
        press(buttons);
        settle();
        EXPECT_EQ(board().readyKind(), greenShot);
        EXPECT_FALSE(board().isLanternLoaded(red));
        game->tap({360, 700});
        settle();
        // A lantern costs a shot, where a tool would have left 20.
        EXPECT_EQ(board().getRemainingBubbleCount(), 19);
    }
}

TEST_F(BoardTools, ItsLessonGivesColourBubblesForEver) {
    play(wall(3), "", 11);
    press("C");
    // Elsewhere this call brings the red bubble back; at index 11 the colour bubble stays.
    board().TofuUpdateColorPolygonState();
    EXPECT_EQ(board().readyKind(), colourShot);
    play({"Y B B G G Y Y"}, "", 11);
    press("C");
    shootAt({1, 2});
    EXPECT_EQ(board().readyKind(), colourShot);
}

TEST_F(BoardTools, TheColourBubbleMowsGrassBesideEachBurstAtOnce) {
    // The grass lies far from the landing, beside the last bubble of the group.
    play({"R R R R R R R B\" . Lf"}, "pandas 9");
    press("C");
    fireAt({1, 1});
    ASSERT_TRUE(game->waitUntil([this] { return at({0, 3}).kind == none; }));
    // The check comes 0.1 s after this burst and not after settle(), so grass that waited for the
    // end of the turn would still be there.
    game->wait(0.1F);
    EXPECT_EQ(at({0, 7}).kind, blue);
    EXPECT_EQ(at({0, 7}).sub, none);
}

TEST_F(BoardTools, ACoverThatAToolHitsCountsOnce) {
    for (const char* button : {"5", "S"}) {
        play({"B B+ B B B B B B"});
        press(button);
        shootAt({1, 2});
        game->wait(3);
        // The tool's shot costs none and the cover gives 2, so 22 are left; a cover counted twice
        // would make it 24.
        EXPECT_EQ(board().getRemainingBubbleCount(), 22) << button;
    }
}

TEST_F(BoardTools, TheFireballTakesTheBagsItBurnsAndOpensThoseBeside) {
    play({"B . . . . $1 $1"}, "", 299);
    press("F");
    // Straight up from 360 would run between columns 5 and 6, centred at 330 and 390. Tapping 15
    // to the left sends the fireball into column 5.
    game->tap({345, 700});
    settle();
    EXPECT_EQ(at({0, 5}).kind, none) << "burnt";
    EXPECT_NE(at({0, 6}).kind, none) << "opened";
    game->wait(3);
    expectNoStrays();
}

TEST_F(BoardTools, AFireballAimedAtAWallIsNotReleased) {
    play({". . . . . B"});
    press("F");
    game->press({700, 500});
    game->release({700, 500});
    game->wait(1);
    EXPECT_TRUE(board().isAccepting());
    host->tips = {.colourTip = true};
    game->tap({330, 80});
    EXPECT_EQ(host->times("colour button"), 0) << "releases stay refused until the guide is drawn again";
    // The tip has to be cleared first, because a tap under it does not fire.
    host->tips = {};
    game->tap({360, 700});
    EXPECT_TRUE(game->waitUntil([this] { return board().isAccepting(); }, 7));
    EXPECT_EQ(at({0, 5}).kind, none);
}

TEST_F(BoardTools, LightningStrikesEightAndSparesWhatIsDangerous) {
    play({"B B B B B B B B B B"}, "pandas 9");
    press("L");
    game->wait(1.9);
    EXPECT_FALSE(board().isAccepting());
    ASSERT_TRUE(game->waitUntil([this] { return host->settled(); }, 1));
    // Eight of the ten are struck, which leaves two on the field; bubbleCount() takes in two more
    // besides.
    EXPECT_EQ(bubbleCount(), 4);

    play({"XX Dk ** Sw B- $1 B= B B#"}, "pandas 2");
    press("L");
    settle();
    // With fewer than eight targets, lightning takes what it can: the plain B goes, and B# loses
    // its cover but stays. The pieces before them are spared.
    EXPECT_EQ(rows(), Rows{"XX Dk ** Sw B- $1 B= . B"});
    EXPECT_EQ(board().getNormalBubbleSubPandaCount(), 1);
    EXPECT_EQ(board().getRemainingBubbleCount(), 20);
}

TEST_F(BoardTools, LightningPutsBackAToolThatWasArmedAndNotFired) {
    for (const char* buttons : {"5L", "SL", "FL"}) {
        SCOPED_TRACE(buttons);
        play({"** ** ** ** ** **"}, "pandas 9");
        press(buttons);
        settle();
        expectShooterAsBefore();
        const int before = bubbleCount();
        shootAt({1, 0});
        EXPECT_EQ(bubbleCount(), before + 1) << "a plain shot, which costs one";
        EXPECT_EQ(board().getRemainingBubbleCount(), 19);
    }
}

TEST_F(BoardTools, ThreeToolsMakeGlassThatALandingBreaks) {
    play({"B- . XX XX . Dk N9"});
    const std::pair<const char*, int> glassAfter[] = {{"1", 1}, {"2", 3}, {"3", 5}};
    for (const auto& [button, expected] : glassAfter) {
        press(button);
        game->wait(1.5);
        // The tools add one, two and two glass pieces, and the final five are as many as the
        // sketch has pieces.
        EXPECT_EQ(std::ranges::count(board().field().occupied(), Piece{glass}, [this](Cell cell) { return at(cell); }),
                  expected);
    }
    expectNoStrays();
    // The shot touches columns 2 and 3, where XX stood. As glass they break instead of losing the
    // level, and three glass pieces remain on the field.
    shootAt({1, 2});
    EXPECT_FALSE(board().isLost());
    EXPECT_EQ(bubbleCount(), 5) << "two have broken, and the shot has fallen";
}

}  // namespace
