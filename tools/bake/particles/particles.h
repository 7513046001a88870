#pragma once

#include "bake/frame/plan.h"

namespace bake {

/// content/particles to a .plist file for each catalog line, and "particles/NAME.plist" for each preset.
void planParticles(Plan& plan);

}  // namespace bake
