/*
 * Builds small levels from text sketches, shoots at them by tapping, and reads the board back as
 * text. `play` completes a sketch and passes it to `start`, which puts a fresh recording host into
 * `host`; the other helpers reach the board through that host, so a level must be started first.
 */
#include "board/board_test.h"

#include "board/rules/traits.h"
#include "data/cell_symbols.h"
#include "data/level_table.h"

namespace {

constexpr int cornerColumn = 10;

// Keys and links keep their role in `sub`, which goes first in the cell code; other pieces put
// their kind first.
std::string symbolOf(Piece piece) {
    const bool chained = roleOf(piece) == Role::key || roleOf(piece) == Role::link;
    return symbolOfCell(chained ? CellCodes{piece.sub, piece.kind}
                                : CellCodes{piece.kind, BubbleType::none, piece.sub});
}

}  // namespace

void BoardTest::start(const LevelFile& level, int index) {
    replaceLevel(index, level);
    engine::store().set("play_level_times_" + std::to_string(index + 1), 0);
    host = engine::make<RecordingBoardHost>(index);
    game->show(host);
    settle();
}

void BoardTest::play(const Rows& rows, const std::string& settings, int index) {
    LevelFile file = sketchLevel(rows, settings);
    file.level.rows[0][cornerColumn] = {BubbleType::blue};
    file.level.rows[0][cornerColumn + 1] = {.code = BubbleType::red, .decoration = BubbleType::panda};
    // Allows for the corner panda; a sketch that sets `pandas` itself keeps its own number.
    if (settings.find("pandas") == std::string::npos) ++file.level.header.pandas;
    if (file.orders[0].empty()) file.orders[0].assign(40, BubbleType::red);
    start(file, index);
}

// A failed ASSERT leaves only this helper, so the caller still carries on, as `shootAt` does with
// `settle`.
void BoardTest::fireAt(Cell cell) {
    const auto point = drive::aimPointFor(board().field(), cell);
    ASSERT_TRUE(point) << "no shot reaches " << testing::PrintToString(cell);
    ASSERT_TRUE(board().isAccepting());
    game->tap(*point);
    ASSERT_FALSE(board().isAccepting()) << "the shot was refused";
}

void BoardTest::settle() {
    ASSERT_TRUE(game->waitUntil([this] { return host->settled(); })) << "the turn never ended";
}

void BoardTest::shootAt(Cell cell) {
    fireAt(cell);
    settle();
}

BoardTest::Rows BoardTest::rows() const {
    const Field field = board().field();
    Rows sketch;
    for (int row = 0; row <= field.lowestRow(); ++row) {
        std::string line;
        for (int column = 0; column < (row == 0 ? cornerColumn : boardColumns); ++column)
            line += symbolOf(field.at({row, column})) + " ";
        // Trailing empty cells are cut: ". B . . " becomes ". B". With nothing but dots, npos + 1
        // wraps to 0 and the whole line is erased.
        sketch.push_back(line.erase(line.find_last_not_of(". ") + 1));
    }
    return sketch;
}

void BoardTest::expectAllInPlace() const {
    const Field field = board().field();
    for (const Cell cell : field.occupied()) {
        const engine::Node* bubble = board().bubbleAt(cell);
        const float leeway = field.at(cell).sub == BubbleType::floater ? 2 : 0.05F;
        EXPECT_LT(bubble->position().distanceTo(field.geometry().centre(cell)), leeway) << testing::PrintToString(cell);
        EXPECT_TRUE(bubble->visible() && bubble->onStage()) << testing::PrintToString(cell);
    }
}
