// Pausing the level scene, which only the timed mode does.

#include "core/player/user_data.h"
#include "engine/scene/scheduler.h"
#include "level/level_scene.h"

void ArraySceneWave::operateAllAlignNumericalActions(bool running) {
    engine::scheduler().setPaused(*this, !running);
}

void ArraySceneWave::gameOver() {
    UserData::getInstance()->saveData();
    AlmostPropNotifyPauseMobile();
}
