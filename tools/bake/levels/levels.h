#pragma once

#include "bake/frame/plan.h"

namespace bake {

/// Bakes content/levels/INDEX.level into the level table and the settings files. An index without a file of its own
/// repeats one of the others.
void planLevels(Plan& plan);

}  // namespace bake
