/*
 * Launches the game, swaps level files into the level table and fades to the level scene, then
 * waits on the state of the board and the HUD before it touches them.
 */
#include "support/level_scene_test.h"

#include "app/transition_scene.h"
#include "data/level_table.h"
#include "engine/scene/stage.h"

LevelSceneTest::LevelSceneTest(drive::Options options) : GameTest(std::move(options)) {
    game->launch();
}

std::string LevelSceneTest::walledLevel(int shots, int pandas) {
    std::string top, wall;
    // With three pandas the top row begins "B@ B@ B@ B B". The wall below has one cell fewer, as
    // the shorter row of the grid.
    for (int column = 0; column < boardColumns; ++column) top += column < pandas ? "B@ " : "B ";
    for (int column = 1; column < boardColumns; ++column) wall += " **";
    return fillIn("shots %d\nstars 1000 2000 3000\norder B B B B\ngrid\n%s\n%s\n", shots, top, wall);
}

void LevelSceneTest::enter(int levelIndex, std::string_view levelFile) {
    // The table and the current level must be set before the fade, which names only the scene and
    // not the level.
    replaceLevel(levelIndex, parseLevelFile(levelFile));
    Key::currentLevel.set(levelIndex);
    game->takeSent();
    fadeToScene(TargetScenes::level);
    game->step();
}

void LevelSceneTest::play(int levelIndex, std::string_view levelFile) {
    enter(levelIndex, levelFile);
    waitForPlay();
}

void LevelSceneTest::waitForPlay() {
    // First sees Ready-Go begin: before that the flag is false as well, and the second wait would
    // end at once.
    ASSERT_TRUE(game->waitUntil([] { return hud().gates.readyGoRunning; }));
    ASSERT_TRUE(game->waitUntil([] { return !hud().gates.readyGoRunning; }));
    game->step();
}

void LevelSceneTest::shoot(engine::Vec2 toward) {
    ASSERT_TRUE(game->waitUntil([] { return board().isAccepting() && !hud().messageBanner.isShown(); }));
    game->tap(toward);
    game->wait(1.2);
}

void LevelSceneTest::waitFor(std::string_view button) {
    ASSERT_TRUE(game->waitUntil([&] { return game->canTap(button); })) << button;
    game->wait(0.7);
}

void LevelSceneTest::tapWhenThere(std::string_view button) {
    // A failed assertion leaves only `waitFor`, so the tap below is still tried.
    waitFor(button);
    game->tap(button);
}

void LevelSceneTest::allowVideos() {
    // Raises the level to 30 at least, and never lowers a higher one.
    Key::highestLevel.set(std::max(Key::highestLevel.get(), 30));
    JavaReports::sendVideoStatus(1);
}
