/*
 * Checks which cells lantern blasts cover, how long they hold up the turn, and what they do to the
 * bubbles they meet. The areas are first tested as plain lists of cells; after that, lanterns are
 * loaded by button or placed on the board and set off by real shots. Several tests bracket the end
 * of a turn: the board must still refuse touches at one moment and accept them 0.8 s later.
 */
#include "board/armed_board_test.h"
#include "board/kinds/gift_bag_rule.h"
#include "board/lanterns/areas.h"

namespace {

using enum BubbleType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Order and repeated cells are kept, so a test can check the sequence of an area as well as its
// contents.
std::vector<Cell> cellsOf(const BlastArea& area) {
    std::vector<Cell> cells;
    for (const Reach& reach : area) cells.push_back(reach.cell);
    return cells;
}

TEST(BoardBlastAreas, EndAtTheEdgesOfTheGrid) {
    const BoardGeometry geometry{.oddRowsShifted = true};
    EXPECT_THAT(cellsOf(ringsArea(geometry, {4, 0})),
                UnorderedElementsAre(Cell{3, 0}, Cell{5, 0}, Cell{4, 1}, Cell{3, 1}, Cell{5, 1}, Cell{4, 2}, Cell{2, 0},
                                     Cell{2, 1}, Cell{6, 0}, Cell{6, 1}));
    // Two full rings hold 18 cells; from row 0, the four in the row above and the three in the one
    // above that are missing, which leaves 11.
    EXPECT_EQ(ringsArea(geometry, {0, 5}).size(), 11);
    EXPECT_EQ(lineArea(geometry, {1, 0}).size(), 12) << "eleven cells, and the centre again";
    EXPECT_THAT(cellsOf(columnArea({2, 7})), ElementsAre(Cell{2, 7}, Cell{1, 7}, Cell{0, 7}));
    EXPECT_THAT(cellsOf(sparkleArea(geometry, {0, 3})), ElementsAre(Cell{1, 3}, Cell{1, 2}, Cell{0, 2}, Cell{0, 4}));
    EXPECT_THAT(cellsOf(sparkleArea(geometry, {1, 0})),
                ElementsAre(Cell{1, 0}, Cell{0, 0}, Cell{2, 0}, Cell{2, 1}, Cell{1, 1}));
    // These two areas get no geometry, so every row counts twelve columns, even odd rows that hold
    // eleven.
    EXPECT_EQ(thickLineArea({5, 2}).size(), 3 * 12 + 2 * 3);
    EXPECT_EQ(tenRowArea({2, 11}).size(), 7 * 12);
}

class BoardLanterns : public ArmedBoardTest {
protected:
    /// How many bubbles each row has lost, from the lowest up to the last that has lost any.
    std::vector<int> lossesFromBottom(int height) const {
        // Losses are listed from the lowest wall row upwards, with zeros at the end dropped, so an
        // untouched wall gives an empty list. Each row is checked only as far as its own width,
        // otherwise odd rows would seem to lack a bubble.
        const Field field = board().field();
        std::vector<int> losses;
        for (int row = height - 1; row >= 0; --row) {
            int lost = 0;
            for (int column = 0; column < field.geometry().columnsIn(row); ++column)
                lost += !field.holds({row, column});
            losses.push_back(lost);
        }
        while (!losses.empty() && losses.back() == 0) losses.pop_back();
        return losses;
    }
};

TEST_F(BoardLanterns, EachLoadClearsItsOwnShapeAndEndsItsTurnOnTime) {
    struct Case {
        const char* buttons;
        std::vector<int> losses;
        double seconds;
    };
    // The side shots land in columns 2 and 8.
    const Case cases[] = {
        {"r", {4, 3}, 1.05},        {"g", {1, 1, 1, 1, 1, 1}, 1.2},   {"b", {}, 0.8},
        {"y", {6}, 1.35},           {"rg", {4, 3, 3, 3, 3, 3}, 2.35}, {"ry", {10, 9}, 1.26},
        {"rb", {12, 3}, 1.1},       {"gy", {6, 3, 3, 3, 3, 3}, 2.8},  {"gb", {12, 3, 3, 3, 3, 3}, 2.5},
        {"yb", {12}, 1.9},          {"rgy", {12, 11, 12}, 5.95},      {"rgb", {12, 11, 12}, 6.61},
        {"ryb", {12, 11, 12}, 5.9}, {"gyb", {12, 11, 12}, 6.09},      {"rgyb", {12, 11, 12, 11, 12}, 4.1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.buttons);
        play(wall(9));
        press(test.buttons);
        // `landAt` returns when the shot is resolved, so the seconds do not include its flight.
        landAt({9, 5});
        game->wait(test.seconds);
        EXPECT_FALSE(board().isAccepting());
        game->wait(0.8);
        EXPECT_TRUE(board().isAccepting());
        EXPECT_EQ(lossesFromBottom(9), test.losses);
        EXPECT_EQ(board().getRemainingBubbleCount(), 19);
        EXPECT_EQ(board().readyKind(), red);
        EXPECT_FALSE(board().isLanternLoaded(red) || board().isLanternLoaded(yellow));
        game->wait(3);
        expectNoStrays();
    }
}

TEST_F(BoardLanterns, ThoseOnTheBoardGoOffWhenAShotLandsBeside) {
    struct Case {
        const char* what;
        Rows before;
        Cell landing;
        Rows after;
    };
    // In the chain case the shot in {2, 1} touches the blue lantern in {1, 0}. Its line runs along
    // row 1 to the green one in column 5, which then clears the column above itself and takes {0,
    // 5}.
    const Case cases[] = {
        {"red", {"B B B Lr B B B"}, {1, 3}, {"B . . . . . B"}},
        {"yellow", {"B B B Ly B B B"}, {1, 3}, {"B B . . . B B"}},
        {"blue", {"B B B B B B", "G G Lb G . G"}, {2, 2}, {"B B B B B B"}},
        {"green", {"B B B B", ". . G", ". . Lg"}, {3, 2}, {"B B . B"}},
        {"one sets off the next", {"B B B B B B B", "Lb . . . . Lg"}, {2, 1}, {"B B B B B . B"}},
        {"walls, swallowers, links and closed switches stay",
         {"** Sw B B= B[ B", ". . Lr"},
         {2, 2},
         {"** Sw . B= B] B"}},
        {"a stone only loses its cover", {"B B# B B B", ". Ly"}, {2, 2}, {"B B . B B"}},
        {"leaves and grass go", {"B B\" Lf B B B B", ". Lr"}, {2, 2}, {". B . . B B B"}},
        {"a yellow one bursts only the last leaf around it", {"B ** Lf Ly Lf B B"}, {1, 3}, {"B ** Lf . . B B"}},
        {"grass without leaves goes whole", {"B B\" B B B B B", ". Lr"}, {2, 2}, {". . . . B B B"}},
        {"a key opens its chain", {"G= G= B=o B", ". . Lg"}, {2, 2}, {"G G . B"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        play(test.before);
        fireAt(test.landing);
        EXPECT_TRUE(game->waitUntil([this] { return board().isAccepting(); }, 5));
        game->wait(0.5);
        EXPECT_EQ(rows(), test.after);
    }
}

TEST_F(BoardLanterns, ABlastFreesPandasCollectsCoversAndHitsSkulls) {
    play({"B B B B B B B", "G@ G+ G! Cl . <> F1"});
    press("b");
    shootAt({1, 4});
    game->wait(2);
    EXPECT_EQ(rows(), Rows{"B B B B B B B"});
    EXPECT_EQ(board().getNormalBubbleSubPandaCount(), 1);
    // A plain shot leaves 19, so the row that was cleared has brought in two more.
    EXPECT_EQ(board().getRemainingBubbleCount(), 21);
    EXPECT_EQ(host->times("item 4"), 1);

    play({"B B B B B B B", "XX G G G"});
    press("b");
    shootAt({1, 4});
    EXPECT_TRUE(board().isLost());
}

TEST_F(BoardLanterns, TheTurnWaitsForTheLastLanternOfAChain) {
    // The near green lantern is done long before the far chain cuts the green bubble loose.
    Rows tall{"B B B B B B B B B B", "B . . . . . . . Lb B", "B . . . . . . . ** G", "B . . . . . . . **",
              "B . . . . . . . **",  "B . . . . . . . **",   "B . . . . . . . **",   "B Lg . . . . . . Lg"};
    // The blue line along row 7 sets off both green lanterns. The far one clears six rows upwards,
    // just reaching the blue lantern in row 1 but not row 0; that one clears row 1, and whatever
    // hung below it falls.
    play(tall);
    press("b");
    shootAt({7, 2});
    // Compared straight after `settle`, with no extra wait, so a turn that ended before the far
    // chain was done would show here.
    EXPECT_EQ(rows(), Rows{"B B B B B B B B B B"});
}

TEST_F(BoardLanterns, OfThreeRedBlastsOnlyTheLastWaitsForTheTokensOfItsCovers) {
    // A cover beside the left side shot, and then beside the right one, whose blast comes last.
    for (const auto& [cover, seconds] : {std::pair{Cell{8, 1}, 1.26}, {Cell{8, 9}, 2.6}}) {
        SCOPED_TRACE(cover.column);
        Rows sketch = wall(9);
        // Each cell of a wall row takes two characters, so column c starts at 2 * c.
        sketch[8].replace(2 * cover.column, 1, "B-");
        play(sketch);
        press("ry");
        landAt({9, 5});
        game->wait(seconds);
        EXPECT_FALSE(board().isAccepting());
        game->wait(0.8);
        EXPECT_TRUE(board().isAccepting());
        EXPECT_EQ(at(cover).sub, none);
    }
}

TEST_F(BoardLanterns, GreenAndYellowLeaveTheTurnToAGreenLanternThatTheyReach) {
    Rows sketch = wall(5);
    sketch[1] = "B B B B B Lg B B B B B";
    play(sketch);
    press("gy");
    landAt({5, 5});
    EXPECT_TRUE(game->waitUntil([this] { return board().isAccepting(); }, 4.5));
    EXPECT_EQ(at({1, 5}).kind, none);
}

TEST_F(BoardLanterns, EachButTheYellowAloneEarnsALanternBonus) {
    for (const auto& [lantern, bonus] : {std::pair{"r", true}, {"y", false}, {"b", true}, {"gy", true}}) {
        play({"B B B B B"});
        press(lantern);
        shootAt({1, 2});
        game->wait(3);
        // Compares two truth values, so the yellow lantern must stay below the limit just as the
        // others must reach it.
        EXPECT_EQ(host->score() >= 560, bonus) << lantern << " " << host->score();
    }
}

TEST_F(BoardLanterns, TheYellowShotWaitsForASideShotThatFliesFarther) {
    Rows pillar(11, ". . . . . B");
    pillar[0] = "G@ G G G G G G G G G";
    play(pillar);
    press("y");
    fireAt({11, 5});
    const int before = bubbleCount();
    // The count grows when the middle shot enters the grid, while the side shots are still on
    // their way to the top row.
    ASSERT_TRUE(game->waitUntil([&] { return bubbleCount() > before; }));
    game->wait(0.25);
    EXPECT_EQ(at({10, 5}).kind, blue) << "the middle shot lies in its cell, and waits";
    settle();
    EXPECT_EQ(at({10, 5}).kind, none);
    // The text ends at column 8, so column 9 is gone as well as columns 1 and 2.
    EXPECT_EQ(rows()[0], "G@ . . G G G G G G") << "each side shot's ring";
    game->wait(3);
    expectNoStrays();
}

TEST_F(BoardLanterns, AGhostComesBackAfterALanternTookItsPlace) {
    for (const char* buttons : {"r", "g", "b", "y", "rb", "rg", "rgb", "rgyb"}) {
        SCOPED_TRACE(buttons);
        play({". . . . . G~"});
        press(buttons);
        shootAt({0, 5});
        EXPECT_EQ(at({0, 5}), (Piece{green, solid}));
    }
}

TEST_F(BoardLanterns, EachLanternThatMeetsAGiftBagAddsItsWait) {
    // Nine pandas are more than the board has, so the turn cannot end in a win.
    play({"B B B B B B B", "B $1 . . Lb B B"}, "pandas 9");
    press("r");
    landAt({1, 3});
    // The blast's wait for the bag, then the blue line's after that: 2.3 s and 2.5 s on top of the hits.
    game->wait(5.8);
    EXPECT_FALSE(board().isAccepting());
    game->wait(0.8);
    EXPECT_TRUE(board().isAccepting());
}

TEST_F(BoardLanterns, AGiftBagBecomesALanternThatWorks) {
    constexpr int levels = 860;
    engine::Random random;
    const auto givesLanterns = [&](int index) {
        const auto gift = drawGift(index, firstGiftBag, {1, 1, 1, 1}, {red}, random);
        return gift && roleOf(*gift) == Role::lantern;
    };
    // Looks for a level whose bag gives lanterns three times running, because a rule that mixes
    // gifts can also give one by chance; at even odds, three in a row come up once in eight.
    int index = 0;
    while (index < levels && !(givesLanterns(index) && givesLanterns(index) && givesLanterns(index))) ++index;
    play({"B B B $1 B B B"}, "lanterns 1 1 1 1", index);
    press("g");
    shootAt({1, 3});
    ASSERT_EQ(roleOf(at({0, 3})), Role::lantern);
    // The red shot lands beside the new lantern and sets it off, which empties its cell.
    shootAt({1, 3});
    EXPECT_EQ(at({0, 3}).kind, none);
}

TEST_F(BoardLanterns, ASwapMovesTheColoursOnUnderALoadedLantern) {
    play({"B B B G Y R R", ". . ."}, "order G Y R B");
    press("rb");
    // The loaded lantern stays in the shooter while the colours behind it change places: green,
    // first in the order, becomes the next one.
    game->tap({544, 242});
    game->wait(0.5);
    EXPECT_EQ(board().readyKind(), blueShot);
    EXPECT_EQ(board().nextKind(), green);
    shootAt({1, 3});
    EXPECT_EQ(rows(), Rows{}) << "the thick line";
}

TEST_F(BoardLanterns, TheFirstRedOneOfItsLessonIsFollowedByACharge) {
    play(wall(7), "", 4);
    // The second round must leave the count at 1, which shows that only the first red lantern
    // brings the charge.
    for (const Cell cell : {Cell{7, 2}, Cell{7, 8}}) {
        press("r");
        shootAt(cell);
        EXPECT_EQ(host->times("charge 2"), 1);
    }
}

}  // namespace
