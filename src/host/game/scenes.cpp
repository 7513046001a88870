#include "host/game/scenes.h"

#include "app/transition_scene.h"

void registerScenes() {}
