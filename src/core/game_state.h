#pragma once

#include "engine/base/run_variable.h"

enum class GameType { none = 0, home = 1, level = 2, ballDrop = 6 };

/// Why the player comes home.
enum class GameBackType {
    none = 0,
    next = 1,                ///< "Next" on the win panel.
    levelFailed = 2,         ///< Back from the level-failed popup.
    replayWithoutLives = 3,  ///< The lives shop opens.
    wardrobe = 4,            ///< Back from the wardrobe without enough pandas to pay.
    replay = 5,              ///< Straight back into the level.
    winPanelClosed = 7,
};

/// The running scene; each scene sets it first thing.
inline engine::RunVariable<GameType> gameType;
/// As `gameType`, but the ball-drop scene leaves it alone; `none` until the home scene is first built.
inline engine::RunVariable<GameType> gameSceneType;
/// Read and reset by the home scene.
inline engine::RunVariable<GameBackType> gameBackType;
