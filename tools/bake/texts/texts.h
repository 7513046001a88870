#pragma once

#include "bake/frame/plan.h"

namespace bake {

/// content/texts and content/resource_names.tsv, to the language files, the box table and the resource-name table.
void planTexts(Plan& plan);

}  // namespace bake
