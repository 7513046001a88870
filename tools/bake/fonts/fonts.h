#pragma once

#include "bake/frame/plan.h"

namespace bake {

/// The system's fonts that content/fonts lists, cut down to the characters of content/texts, with their licences.
void planFonts(Plan& plan);

}  // namespace bake
