/*
 * Counts inputs to tell a stuck game from a slow one. One count runs for as long as the scene
 * stays the same, the other while the board refuses shots, and too high a scene count throws at
 * once. A busy board is first given game time to come to rest.
 */
#include "monkey/watchdog.h"

#include "drive/board_host.h"
#include "engine/scene/stage.h"
#include "monkey/fault.h"
#include "monkey/hands.h"

namespace monkey {
namespace {

constexpr int mostInputsInScene = 4000;
constexpr int inputsBeforeWaitingForBoard = 40;
constexpr double longestTurnSeconds = 90;

/// The board takes no shot, and nothing lies over the level that would explain why.
bool boardIsBusy(const drive::Driver& game) {
    const ParameterLayerRiver* board = drive::boardOnStage();
    return board && !board->isAccepting() && levelIsUncovered(game);
}

}  // namespace

void Watchdog::check(drive::Driver& game) {
    checkScene();
    checkBoard(game);
}

void Watchdog::checkScene() {
    if (scene_.get() != engine::stage().scene()) {
        scene_ = engine::stage().scene();
        inputsInScene_ = 0;
    }
    if (++inputsInScene_ > mostInputsInScene) throw Fault("no input leads out of this scene");
}

void Watchdog::checkBoard(drive::Driver& game) {
    const ParameterLayerRiver* board = drive::boardOnStage();
    inputsWithBusyBoard_ = board && !board->isAccepting() ? inputsWithBusyBoard_ + 1 : 0;
    if (inputsWithBusyBoard_ < inputsBeforeWaitingForBoard) return;
    // Starting over here means that 40 more busy inputs must pass before the next wait.
    inputsWithBusyBoard_ = 0;
    // The wait also ends when something covers the level, as that explains a busy board.
    if (!game.waitUntil([&] { return game.ended() || !boardIsBusy(game); }, longestTurnSeconds))
        throw Fault("the board never takes another shot");
}

}  // namespace monkey
