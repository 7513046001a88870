#pragma once

#include <vector>

#include "bake/frame/plan.h"

namespace bake {

/// Every kind of content.
std::vector<Kind> allKinds();

}  // namespace bake
