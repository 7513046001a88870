// The busiest scene: a level with the tallest board, while all four lanterns blast it again and again.

#include "app/transition_scene.h"
#include "bench/measure.h"
#include "core/player/keys.h"
#include "data/level_table.h"
#include "drive/board_host.h"

namespace {

constexpr int levelIndex = 859;
constexpr int framesMeasured = 900;
constexpr engine::Vec2 straightUp{360, 800};

// Fills all but one of the board's rows, starting odd rows one column later. Colours come in pairs
// that shift by one on each row: row 0 begins R R G G, row 1 begins at column 1 with G B B.
LevelFile tallestLevel() {
    std::string text = "shots 99\nstars 1000 2000 3000\ngrid\n";
    for (int row = 0; row < boardRows - 1; ++row) {
        for (int column = row % 2; column < boardColumns; ++column) {
            text += "RGBY"[(row + column / 2) % 4];
            // The @ is joined to the letter before it, so column 3 of row 0 reads "G@ "; the same
            // happens on each sixth row.
            text += row % 6 == 0 && column == 3 ? "@ " : " ";
        }
        text += '\n';
    }
    return parseLevelFile(text);
}

void enterAndKeepBlasting(drive::Driver& driver) {
    driver.launch();
    replaceLevel(levelIndex, tallestLevel());
    Key::currentLevel.set(levelIndex);
    fadeToScene(TargetScenes::level);
    driver.waitUntil([] { return drive::boardOnStage() && drive::boardOnStage()->isAccepting(); }, 60);
    ParameterLayerRiver* board = drive::boardOnStage();
    board->schedule("blast", 0.1F, [board](float) {
        // The timer keeps firing every 0.1 s while a shot plays out. Those calls do nothing, so
        // the next blast starts at the first tick on which the board accepts.
        if (!board->isAccepting()) return;
        board->onBtnParrot();
        board->onTouch(straightUp);
    });
}

void fourLanternsDrawn(benchmark::State& state) {
    drive::Driver driver;
    enterAndKeepBlasting(driver);
    bench::measureFrames(state, driver);
}
BENCHMARK(fourLanternsDrawn)->Iterations(framesMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
