#include "host/game/scenes.h"

#include "app/transition_scene.h"
#include "home/home_layer.h"
#include "level/level_scene.h"
#include "shop/bonus/ball_drop_scene.h"

void registerScenes() {
    registerScene(TargetScenes::home, GameMetreLevelModifier::createScene);
    registerScene(TargetScenes::level, ArraySceneWave::createScene);
    registerScene(TargetScenes::ballDrop, GameJackpotScene::createScene);
}
