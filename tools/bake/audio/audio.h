#pragma once

#include "bake/frame/plan.h"

namespace bake {

/// content/audio: recipes and scores, to the effects and the music that its catalog names.
void planAudio(Plan& plan);

}  // namespace bake
