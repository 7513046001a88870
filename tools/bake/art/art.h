#pragma once

#include "bake/frame/plan.h"

namespace bake {

/// content/art to sheets, loose pictures, and "pictures.plist", which tells the engine the file of each name.
void planArt(Plan& plan);

}  // namespace bake
