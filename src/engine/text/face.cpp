/*
 * Opens font files through FreeType and turns their glyphs into coverage bitmaps. Each file is
 * opened once and cached beside the library, at a single master size. `rasterize()` loads an
 * outline at that size, scales it to the size wanted and renders it, adding a stroked band if an
 * outline is asked for. `faceFor()` chooses which of the cached faces draws a character.
 */
#include "engine/text/face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/base/handle.h"
#include "engine/base/missing.h"
#include "engine/base/per_run.h"
#include "engine/io/files.h"

namespace engine {
namespace {

const std::array<std::string, 5> fallbackFiles{"fonts/sans.ttf", "fonts/arabic.ttf", "fonts/devanagari.ttf",
                                               "fonts/thai.ttf", "fonts/cjk.otf"};

constexpr int subpixels = 64;  // FreeType measures in 26.6 fixed point, and scales in 16.16.
constexpr int fixedOne = 0x10000;
// 65536 / 64 = 1024 pixels per em, at which one 26.6 unit is exactly 1/`unitsPerEm` of the font
// size.
constexpr int masterPixels = Face::unitsPerEm / subpixels;

using Glyph = Handle<FT_GlyphRec, FT_Done_Glyph>;

Handle<FT_LibraryRec_, FT_Done_FreeType> openFreeType() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    return Handle<FT_LibraryRec_, FT_Done_FreeType>(library);
}

struct OpenFaces {
    // Declared before `byFile` so that it is destroyed after it: faces must be closed while their
    // library still exists.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library = openFreeType();
    std::map<std::string, std::unique_ptr<Face>> byFile;
};

PerRun<OpenFaces> openFaces;

/// FreeType's operations swap the glyph that they are given for their result.
template <class Operation>
bool replace(Glyph& glyph, Operation operation) {
    // The handle lets go first, because the operation may free the old glyph; it then takes over
    // whatever pointer is left, also after a failure.
    FT_Glyph raw = glyph.release();
    const FT_Error error = operation(&raw);
    glyph.reset(raw);
    return error == 0;
}

/// Turns the glyph into a band along its contours. With the glyph itself drawn over it, that is its outline.
void stroke(Glyph& glyph, float radius) {
    FT_Stroker raw = nullptr;
    if (FT_Stroker_New(openFaces->library.get(), &raw) != 0) return;
    const Handle<FT_StrokerRec_, FT_Stroker_Done> stroker(raw);
    // The radius is in 26.6 units, so 1.5 pixels become 96.
    FT_Stroker_Set(raw, std::lround(radius * subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    replace(glyph, [&](FT_Glyph* target) { return FT_Glyph_Stroke(target, raw, true); });
}

GlyphBitmap toBitmap(Glyph glyph) {
    const auto render = [](FT_Glyph* target) { return FT_Glyph_To_Bitmap(target, FT_RENDER_MODE_NORMAL, {}, true); };
    if (!glyph || !replace(glyph, render)) return {};
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    const FT_Bitmap& source = drawn->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), drawn->left, drawn->top};
    for (int row = 0; row < bitmap.height; ++row) {
        // Copied row by row because `pitch`, the distance between rows, can exceed the width;
        // `coverage` holds no padding.
        const unsigned char* start = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
    }
    return bitmap;
}

Glyph loadScaled(FT_Face face, unsigned index, float pixels) {
    FT_Glyph raw = nullptr;
    // Hinting would fit the outline to the master size's pixel grid, not the final one, and an
    // embedded bitmap could be neither scaled nor stroked.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    if (FT_Get_Glyph(face->glyph, &raw) != 0) return nullptr;
    // At 32 pixels this is 32 / 1024 * 65536 = 2048, which is 1/32 in 16.16.
    const FT_Fixed scale = std::lround(pixels / masterPixels * fixedOne);
    FT_Matrix matrix{scale, 0, 0, scale};
    FT_Glyph_Transform(raw, &matrix, nullptr);
    return Glyph(raw);
}

/// Adds `inner`, which lies within `outer`, to it.
void fillIn(GlyphBitmap& outer, const GlyphBitmap& inner) {
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            const int column = x + inner.left - outer.left;
            // `top` counts upwards but rows run downwards, hence the reversed difference: with
            // tops of 12 outside and 10 inside, the inner row 0 lands on row 2.
            const int row = y + outer.top - inner.top;
            if (column < 0 || column >= outer.width || row < 0 || row >= outer.height) continue;
            std::uint8_t& covered = outer.coverage[row * outer.width + column];
            // The larger value, not the sum, which could pass 255 where the soft edges overlap.
            covered = std::max(covered, inner.coverage[y * inner.width + x]);
        }
    }
}

}  // namespace

const Face* Face::named(const std::string& file) {
    // The entry stays null if opening fails, so a missing file is looked for and reported only
    // once.
    auto [entry, isNew] = openFaces->byFile.try_emplace(file);
    if (isNew) {
        FT_Face face = nullptr;
        const auto path = files().find(file);
        if (path && FT_New_Face(openFaces->library.get(), path->c_str(), 0, &face) == 0) {
            entry->second = std::make_unique<Face>(face);
        } else {
            reportMissing("file", file);
        }
    }
    return entry->second.get();
}

// One large size serves all: shaping is then free of rounding, and a text has the same shape at every size.
Face::Face(FT_FaceRec_* face) : face_(face) {
    FT_Set_Pixel_Sizes(face_, 0, masterPixels);
}

Face::~Face() {
    FT_Done_Face(face_);
}

bool Face::has(char32_t character) const {
    // FreeType returns index 0 for a character that the font lacks.
    return FT_Get_Char_Index(face_, character) != 0;
}

GlyphBitmap Face::rasterize(unsigned glyph, float pixels, float outline) const {
    GlyphBitmap body = toBitmap(loadScaled(face_, glyph, pixels));
    // A glyph without pixels, such as a space, has no contour to outline.
    if (outline <= 0 || body.coverage.empty()) return body;

    Glyph band = loadScaled(face_, glyph, pixels);
    stroke(band, outline);
    GlyphBitmap grown = toBitmap(std::move(band));
    fillIn(grown, body);
    return grown;
}

const Face* faceFor(const std::string& font, char32_t character) {
    const auto having = [&](const std::string& file) {
        const Face* face = Face::named(file);
        return face && face->has(character) ? face : nullptr;
    };
    // Without this test, a plain font name would be looked up as a file and reported missing.
    if (font.find('.') != std::string::npos) {
        if (const Face* own = having(font)) return own;
    }
    for (const std::string& file : fallbackFiles) {
        if (const Face* fallback = having(file)) return fallback;
    }
    return nullptr;
}

}  // namespace engine
