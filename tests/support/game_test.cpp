/*
 * Runs a driver on a temporary data folder, and checks at the end that the list of missing names
 * is empty. The list is global, so it is cleared both before a run and after each check.
 */
#include "support/game_test.h"

#include "engine/base/missing.h"
#include "engine/io/installation.h"

GameTest::GameTest(drive::Options chosen) : options(std::move(chosen)) {
    engine::forgetMissing();
    // Replaces whatever folder the caller chose, and must come before the driver is made from
    // `options`.
    options.data = dataFolder.path();
    game = std::make_unique<drive::Driver>(options);
}

GameTest::~GameTest() {
    expectMissing({});
}

void GameTest::restart() {
    options.now = engine::wallClock().local();
    // The old driver has to be gone before the new one opens the same save; assigning alone would
    // build the new one first.
    game.reset();
    game = std::make_unique<drive::Driver>(options);
}

void GameTest::expectMissing(const std::vector<std::string>& names) {
    EXPECT_THAT(engine::missingNames(), testing::UnorderedElementsAreArray(names)) << "asked for and not found";
    engine::forgetMissing();
}

engine::Image GameTest::savePicture(const std::string& name) {
    const std::filesystem::path folder = engine::installedAssets().parent_path().parent_path() / "pictures";
    std::filesystem::create_directories(folder);
    engine::Image picture = game->picture();
    EXPECT_TRUE(engine::savePng(picture, folder / (name + ".png")));
    return picture;
}
