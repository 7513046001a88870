#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class Face;

/// A glyph in a line. Lengths are in multiples of the font size.
struct ShapedGlyph {
    const Face* face = nullptr;
    unsigned index = 0;
    Vec2 position;  ///< From the left end of the baseline.
    float advance = 0;
    std::size_t cluster = 0;  ///< The first of the characters that it stands for.
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  ///< From left to right.
    float width = 0;
};

/// Picks, joins and orders the glyphs of one line. Characters that no face has are reported and left out.
ShapedLine shapeLine(std::u32string_view characters, const std::string& font, const std::string& language);

}  // namespace engine
