#pragma once

#include <string>

#include "bake/art/library.h"

namespace bake {

/// A picture as a document of plain SVG that stands alone: it holds what the picture uses, and nothing else.
std::string composeSvg(const ArtLibrary& library, const Picture& picture);

}  // namespace bake
