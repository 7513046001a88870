/*
 * Gives `AlmostPropNotifyPauseMobile` an empty body, so calling it changes nothing.
 */
#include "level/level_scene.h"

void ArraySceneWave::AlmostPropNotifyPauseMobile() {}
