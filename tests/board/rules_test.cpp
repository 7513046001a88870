/*
 * Checks the board's rules as plain functions on a Field, without a running game. fieldOf() turns
 * a sketch into a Field through the level file parser, and the tests pass it to the functions for
 * groups, held cells, keys and shot paths. Scores, verdicts and level colours need no Field and
 * are checked from tables or directly from a level. Most expected positions follow from tenRows,
 * where row 0 starts at x 30 and odd rows are shifted by 30.
 */
#include <gmock/gmock.h>

#include "board/rules/groups.h"
#include "board/rules/level_colours.h"
#include "board/rules/scores.h"
#include "board/rules/trajectory.h"
#include "board/rules/verdict.h"
#include "board/sketch.h"
#include "engine/base/random.h"

namespace {

using enum BubbleType;
using engine::Vec2;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr BoardGeometry tenRows{.oddRowsShifted = true, .top = 1156};

Field fieldOf(const std::vector<std::string>& rows) {
    const Level level = sketchLevel(rows).level;
    Field field(tenRows);
    for (int row = 0; row < std::ssize(level.rows); ++row) {
        for (int column = 0; column < boardColumns; ++column) {
            const CellCodes cell = level.rows[row][column];
            // A cell with a colour has it as its kind and the code in second place; without a
            // colour, the code itself is the kind.
            field.set({row, column},
                      cell.colour != none ? Piece{cell.colour, cell.code} : Piece{cell.code, cell.decoration});
        }
    }
    return field;
}

std::vector<Cell> looseCells(const Field& field) {
    std::vector<Cell> cells = field.occupied();
    // The capture works out the held cells once, from the complete field, before the list starts
    // to shrink.
    std::erase_if(cells, [held = heldCells(field)](Cell cell) { return held[cell]; });
    return cells;
}

TEST(BoardGeometry, NeighboursAreOneBubbleApartInEveryOrder) {
    EXPECT_EQ(tenRows.centre({0, 0}), Vec2(30, 1126));
    EXPECT_EQ((BoardGeometry{false, 1156}.centre({0, 0})), Vec2(60, 1126));
    for (const Cell cell : {Cell{4, 5}, Cell{5, 5}}) {
        for (const Cell other : tenRows.neighbours(cell))
            EXPECT_NEAR(tenRows.centre(cell).distanceTo(tenRows.centre(other)), 60, 0.1);
        const auto straight = tenRows.neighbours(cell, NeighbourOrder::straightFirst);
        EXPECT_THAT(straight, testing::UnorderedElementsAreArray(tenRows.neighbours(cell)));
        EXPECT_EQ(straight[0], (Cell{cell.row - 1, 5}));
        EXPECT_EQ(straight[2], (Cell{cell.row + 1, 5}));
    }
}

TEST(BoardGroups, TheFillStopsAtKeysAndAtWhatIsCovered) {
    EXPECT_EQ(sameColourGroup(fieldOf({"R R@ R+ R] R' B R"}), {0, 0}, red).size(), 5);
    // A key, =o, joins the group but lets the fill go no further, so {0, 2} is left out. The
    // covered pieces tried next do not even join, which leaves a group of 1.
    EXPECT_THAT(sameColourGroup(fieldOf({"R R=o R"}), {0, 0}, red), ElementsAre(Cell{0, 0}, Cell{0, 1}));
    for (const std::string covered : {"R=", "R[", "R\"", "R#", "R~"})
        EXPECT_EQ(sameColourGroup(fieldOf({"R " + covered + " R"}), {0, 0}, red).size(), 1) << covered;
}

TEST(BoardGroups, AnchorsHoldWhatTouchesThem) {
    const Field field = fieldOf({"R", "R", "", "Cl B . Cl . B^ R . B^ B^", "", "Y"});
    // An anchor needs company. Cl stays with the B at {3, 1} and B^ with the R at {3, 6}, while
    // the lone Cl at {3, 3} and the two B^ side by side are loose. So is the Y below an empty row.
    EXPECT_THAT(looseCells(field), ElementsAre(Cell{3, 3}, Cell{3, 8}, Cell{3, 9}, Cell{5, 0}));
}

TEST(BoardGroups, AKeyOpensItsOwnLine) {
    EXPECT_EQ(chainOfKey(fieldOf({"R=( R= R=o R= R=) R R="}), {0, 2}).size(), 5);
    // The key opens to the right, so {0, 0} stays closed, and the run stops before R=( at {0, 3}.
    EXPECT_THAT(chainOfKey(fieldOf({"R= R=> R= R=( R="}), {0, 1}), ElementsAre(Cell{0, 1}, Cell{0, 2}));
    EXPECT_THAT(chainOfKey(fieldOf({"R\\ R/", "R\\o", "R/ R\\", ". R\\"}), {1, 0}),
                UnorderedElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 1}, Cell{3, 1}));
}

TEST(BoardTrajectory, ContactAndSnapping) {
    const Field field = fieldOf({". . . . . R B~"});
    const Vec2 bubble = tenRows.centre({0, 5});
    EXPECT_FALSE(shotStops(field, bubble - Vec2(0, 48)));
    // Contact begins just under 48, less than the 60 between neighbouring centres, so a shot can
    // pass closer to a bubble than it will finally sit.
    EXPECT_TRUE(shotStops(field, bubble - Vec2(0, 47.9)));
    EXPECT_FALSE(shotStops(field, tenRows.centre({0, 6}) - Vec2(0, 10))) << "a ghost";
    EXPECT_EQ(snapCell(field, bubble - Vec2(0, 47)), (Cell{1, 4})) << "the left one of two";
    EXPECT_EQ(snapCell(field, tenRows.centre({0, 6})), (Cell{0, 6}));
    // Column 11 would be centred at 60 + 11 * 60 = 720, nearest to 715, but the row ends with
    // column 10 at 660.
    EXPECT_EQ(snapCell(field, {715, tenRows.centre({1, 0}).y}), (Cell{1, 10})) << "a shifted row has no column 11";
}

TEST(BoardTrajectory, EveryAimLandsInAFreeCellThatIsHeld) {
    engine::Random random;
    for (int round = 0; round < 300; ++round) {
        Field field(tenRows);
        for (int i = 0; i < 40; ++i) field.set({random.below(10), random.below(11)}, {red});
        const auto direction = aimDirection({random.below(720), 500 + random.below(700)});
        const Cell cell = landingCell(field, direction.value());
        EXPECT_FALSE(field.holds(cell));
        EXPECT_TRUE(cell.row == 0 || field.checkAroundNotEurope(cell));
    }
    EXPECT_FALSE(aimDirection({360, 100}));
    EXPECT_FALSE(aimDirection({700, 300}));
}

TEST(BoardTrajectory, TheGuideAtAWall) {
    const Field field = fieldOf({"R R R R R R R R R R R R"});
    const Vec2 direction = Vec2(1, 1).normalized();
    const auto path = [&](AtWall atWall) { return guidePath(field, direction, landingCell(field, direction), atWall); };
    EXPECT_EQ(path(AtWall::endSoon).dots.size(), path(AtWall::stop).dots.size() + 3);
    EXPECT_EQ(path(AtWall::goOn).bounces.size(), 1);
    EXPECT_LT(path(AtWall::goOn).dots.back().distanceTo(tenRows.centre(landingCell(field, direction))), 45);
    EXPECT_TRUE(guidePath(Field(tenRows), {0, 1}, Cell{0, 5}, AtWall::goOn).reachesCeiling);
}

TEST(BoardScores, CellsAndBonuses) {
    const std::tuple<Piece, Removal, int, int> cells[] = {
        {{red}, Removal::burst, 20, 20},         {{red}, Removal::fallen, 30, 30},
        {{red}, Removal::byTool, 50, 50},        {{red, panda}, Removal::burst, 510, 0},
        {{diamond}, Removal::burst, 50, 0},      {{firstCounter}, Removal::burst, 250, 20},
        {{redLantern}, Removal::fallen, 50, 30}, {{blue, floater}, Removal::burst, 50, 0}};
    for (const auto& [piece, removal, points, comboPoints] : cells) {
        EXPECT_EQ(scoreOfCell(piece, removal).points, points) << number(piece.kind);
        EXPECT_EQ(scoreOfCell(piece, removal).comboPoints, comboPoints) << number(piece.kind);
    }
    const ShotTally tally{.burstPoints = 60, .pandasFreed = 1, .lanternsFired = 9};
    EXPECT_EQ(comboBonus(1, tally), 0);
    // The tally is worth 560: 60 for the burst and 500 for the panda. The eighth burst in a row
    // earns this 6 times over, while a first burst earns nothing extra.
    EXPECT_EQ(comboBonus(8, tally), 6 * 560);
    EXPECT_EQ(lanternBonus(0, tally), 60 + 6 * 560);
}

TEST(BoardVerdict, NothingIsLostWhileItCouldStillChange) {
    // A win beats a skull hit. A skull hit loses at once, even with 9 shots left and tokens
    // flying, while running out of shots waits for effects, tokens and shots being added.
    const std::pair<Standing, Verdict> cases[] = {
        {{.pandasMissing = 0, .skullHit = true, .effectsUnderWay = true}, Verdict::win},
        {{.decided = true, .pandasMissing = -1}, Verdict::alreadyDecided},
        {{.pandasMissing = 1, .shotsLeft = 1}, Verdict::playOn},
        {{.pandasMissing = 1}, Verdict::loss},
        {{.pandasMissing = 1, .effectsUnderWay = true}, Verdict::wait},
        {{.pandasMissing = 1, .tokensFlying = true}, Verdict::wait},
        {{.pandasMissing = 1, .addingShots = true}, Verdict::wait},
        {{.pandasMissing = 1, .shotsLeft = 9, .skullHit = true, .tokensFlying = true}, Verdict::loss}};
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(verdictOn(cases[i].first), cases[i].second) << i;
}

TEST(BoardColours, OnlyColoursNamedOutrightCount) {
    // The R given twice is listed once, and the covered Y= and the ? are passed over. Blue steps
    // in below, where no colour is named.
    EXPECT_THAT(coloursOfLevel(sketchLevel({"R ? Y=", "B R"}).level), ElementsAre(red, blue));
    EXPECT_THAT(coloursOfLevel(sketchLevel({"? a"}).level), ElementsAre(blue));
}

}  // namespace
