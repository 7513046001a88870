#pragma once

#include "bake/frame/plan.h"

namespace bake {

/// Bakes content/levels/INDEX.level into the level table and the settings files. Every index needs a file.
void planLevels(Plan& plan);

}  // namespace bake
