/*
 * Follows a level from its text form through the baked table to the loaded level. The same sample
 * is parsed, written back, packed and baked, so every stage is held against the parser's result.
 * Faults must name the line they are on, and a damaged table must give no level instead of a
 * partial one.
 */
#include <gmock/gmock.h>

#include "bake/bakery.h"
#include "bake/levels/levels.h"
#include "data/cell_symbols.h"
#include "data/hard_levels.h"
#include "data/level_packing.h"
#include "data/level_table.h"
#include "engine/base/per_run.h"
#include "engine/io/files.h"

namespace {

using enum BubbleType;

// The text is in the exact form the writer produces, down to the padding between cells, since it
// is compared with the output as a whole. The second row is indented and has 11 cells where the
// first has 12.
constexpr std::string_view sample = R"(shots 40
stars 1000 3000 5000
lanterns 0.1 0.2 0.3 0.4
tools swap dark-powers
order R B P
order
order Y Y C
grid
R   B@  ?#  a-  XX  N4  G=o Y\  .   23:0:52 $2  C^
  P@  .   .   .   .   .   .   .   .   .   Lf
)";

TEST(LevelFile, ReadsWhatItWrites) {
    const LevelFile file = parseLevelFile(sample);
    const LevelHeader& header = file.level.header;
    // Each order line counts, even the empty one in the middle.
    EXPECT_EQ(header.pandas, 3);
    EXPECT_TRUE(header.oddRowsShifted);
    EXPECT_EQ(header.offers, (ToolOffers{.superSwap = true, .darkPowers = true}));
    EXPECT_EQ(header.bombFill.of(blue), 0.2F);
    EXPECT_EQ(file.level.rows[0][6], (CellCodes{.code = rowKey, .colour = green}));
    EXPECT_EQ(file.level.rows[1][10].code, leaf);
    EXPECT_EQ(formatLevelFile(file), sample);
}

TEST(LevelFile, EveryCellHasASymbol) {
    // Each code is tried alone, with a colour, as the third value and with all three set, so no
    // two of these forms may share a symbol.
    for (int code = 0; code <= 134; ++code) {
        for (const CellCodes cell : {CellCodes{BubbleType{code}}, CellCodes{BubbleType{code}, red},
                                     CellCodes{cyan, none, BubbleType{code}}, CellCodes{BubbleType{code}, red, dice}})
            EXPECT_EQ(cellFromSymbol(symbolOfCell(cell)), cell) << symbolOfCell(cell);
    }
}

TEST(LevelFile, NamesTheLineOfAFault) {
    const std::string start = "shots 5\nstars 1 2 3\n";
    const std::pair<std::string, int> faults[] = {
        {"shots many\n", 1},
        {"; note\nstars 1 2\n", 2},
        {start + "tools hammer\n", 3},
        {start + "order R XX\n", 3},
        {start + "grid\nR R R R R R R R R R R\nR R R R R R R R R R R\n", 5},
        {start + "grid\nR R R R R R R R R R R?\n", 4},
        {start + "grid\n", 3},
    };
    for (const auto& [text, line] : faults)
        EXPECT_THAT([&] { parseLevelFile(text); },
                    testing::Throws<LevelFileError>(testing::Property(&LevelFileError::line, line)))
            << text;
}

TEST(LevelTable, ATableThatIsCutShortGivesNoLevel) {
    const std::string table = packLevels(std::array{parseLevelFile(sample).level});
    // Every shorter length is tried, from the empty table to one byte less than the whole.
    for (std::size_t size = 0; size < table.size(); ++size) EXPECT_FALSE(unpackLevel(table.substr(0, size), 0)) << size;
    EXPECT_FALSE(unpackLevel(table, 1));
}

TEST(LevelTable, CutsShotsFromIndex30) {
    // Index 29 keeps all its shots. From 30 on, 20 shots stay as they are, 21 to 30 lose two, 40
    // lose three and 50 lose four.
    const std::array<int, 3> cases[] = {{29, 25, 25}, {30, 20, 20}, {30, 21, 19}, {30, 25, 23},
                                        {30, 30, 28}, {30, 40, 37}, {859, 50, 46}};
    for (const auto [index, shots, cut] : cases) EXPECT_EQ(shotsAfterCut(index, shots), cut) << shots;
}

TEST(LevelTable, FiftyLevelsAreHard) {
    int count = 0;
    for (int index = 0; index < levelCount; ++index) count += isHardLevel(index);
    EXPECT_EQ(count, 50);
}

using LevelBakery = Bakery;

TEST_F(LevelBakery, TheGameLoadsWhatWasBaked) {
    for (int index = 0; index < levelCount; ++index)
        put("levels/" + std::to_string(index) + ".level", std::string(sample));
    ASSERT_THAT(bakeWith(bake::planLevels).errors, testing::IsEmpty());
    // No driver runs in this test, so it opens the baked files itself and has to end the run
    // afterwards.
    engine::files().open({.assets = folders.assets});
    const LevelFile file = parseLevelFile(sample);
    EXPECT_EQ(loadLevel(3), file.level);
    EXPECT_EQ(loadLevelSettings(3), file.settings());
    EXPECT_EQ(loadLevelSettings(3, true), file.settings());
    // The sample's 40 shots become 37 with the cut asked for, while index 3 above lies before the
    // first level that is cut.
    EXPECT_EQ(loadLevelSettings(859, true).shots, 37);
    engine::endRun();
}

TEST_F(LevelBakery, FailsAtAGapAndAtTheLineOfAFault) {
    put("levels/000.level", std::string(sample));
    EXPECT_THAT(bakeWith(bake::planLevels).errors, failsAt("levels", "no level 1"));
    // Replaces the good level 0, so the fault on its second line is reported.
    put("levels/000.level", "shots 5\nspeed 3\n");
    EXPECT_THAT(bakeWith(bake::planLevels).errors, failsAt("000.level:2", "speed"));
}

}  // namespace
