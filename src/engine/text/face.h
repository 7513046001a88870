#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// One font file.
class Face {
public:
    /// The face's own measurements are in 1/`unitsPerEm` of the font size.
    static constexpr int unitsPerEm = 1024 * 64;

    /// The face in that asset, opened on first use and kept for the run. Null, and reported, when it is missing.
    static const Face* named(const std::string& file);

    explicit Face(FT_FaceRec_* face);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool has(char32_t character) const;
    /// The glyph at a font size of `pixels`, grown by `outline` pixels on every side.
    GlyphBitmap rasterize(unsigned glyph, float pixels, float outline) const;
    FT_FaceRec_* freeType() const { return face_; }

private:
    FT_FaceRec_* face_;
};

/// The face that draws `character` in `font`: the font's own file if that has it, else the first of the fallback
/// faces that has. A font that is not a file name, such as "Arial", is the fallback faces alone. Null if none has it.
const Face* faceFor(const std::string& font, char32_t character);

}  // namespace engine
