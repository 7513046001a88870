#include "host/game/scenes.h"

#include "app/transition_scene.h"
#include "level/level_scene.h"

void registerScenes() {
    registerScene(TargetScenes::level, ArraySceneWave::createScene);
}
