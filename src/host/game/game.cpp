/*
 * Opens the game's files and save, launches the first scene and names the one that runs.
 */
#include "host/game/game.h"

#include <stdexcept>

#include "app/startup.h"
#include "app/transition_scene.h"
#include "core/game_state.h"
#include "data/text_files.h"
#include "engine/io/files.h"
#include "engine/scene/stage.h"
#include "host/game/scenes.h"
#include "online/server.h"

namespace {

constexpr const char* saveFile = "save.db";
constexpr const char* downloadsFolder = "pictures";

}  // namespace

void openGameData(const std::filesystem::path& assets, const std::filesystem::path& data,
                  engine::Store::Reporter report) {
    engine::files().open({.assets = assets, .writable = data, .cache = data / downloadsFolder});
    // One known file stands for the whole set. The check comes before the save is opened, so a
    // wrong assets folder stops the start before the store is touched.
    if (!engine::files().exists(TextFiles::resourceNames)) {
        throw std::runtime_error("The game's assets are missing from " + assets.string());
    }
    engine::store().open(data / saveFile, std::move(report));
}

void startGame(JavaSide& java, std::string_view server) {
    setJavaSide(java);
    // An empty address falls back on the default server; the Java side and the server are both set
    // before the launch.
    chooseServer(server.empty() ? defaultServer() : std::string(server));
    registerScenes();
    launchApplication();
}

std::string runningSceneName() {
    engine::Scene* scene = engine::stage().scene();
    if (!scene) return "";
    // `gameType` has no case for the transition scene here, so its class is tested before the
    // switch.
    if (dynamic_cast<DestinationSceneNinety*>(scene)) return "transition";
    switch (gameType) {
        case GameType::level: return "level";
        case GameType::ballDrop: return "ball-drop";
        default: return "home";
    }
}
