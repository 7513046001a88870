/*
 * Moves a launched game to the home scene by setting the player's level and the reason for coming
 * back, then fading there. The waits let game time pass so that the next touch meets a settled
 * screen.
 */
#include "support/home_test.h"

#include "app/transition_scene.h"
#include "engine/scene/stage.h"

void HomeTest::arrive(int levelIndex, GameBackType reason) {
    Key::currentLevel.set(levelIndex);
    Key::highestLevel.set(levelIndex);
    gameBackType = reason;
    fadeToScene(TargetScenes::home);
    game->wait(0.6);
}

void HomeTest::openPage(std::string_view tab) {
    arrive(plainLevel);
    arrive(plainLevel);
    tapAndSettle(tab);
}

void HomeTest::tapAndSettle(std::string_view path) {
    game->tap(path);
    game->wait(1.2);
}

void HomeTest::watchVideo() {
    JavaReports::sendVideoWatched();
    game->wait(1.1);
}

GameMetreLevelModifier& HomeTest::home() {
    // The home layer must be the first child of the scene on stage; on another scene the cast
    // throws `std::bad_cast`.
    return dynamic_cast<GameMetreLevelModifier&>(*engine::stage().scene()->children().front());
}
