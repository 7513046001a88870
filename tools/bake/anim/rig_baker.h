#pragma once

#include "bake/anim/motion.h"
#include "bake/anim/sources.h"

namespace bake {

/// The content of a .skel file. `variant` is written like a source that begins with "from".
Json bakeRig(const Value& variant, const Sources& sources);

}  // namespace bake
