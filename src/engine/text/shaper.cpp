/*
 * Turns one line of characters into placed glyphs with Raqm. chooseFaces() finds a face for each
 * character, and shapeLine() hands them over as ranges of one character. The cluster of a
 * resulting glyph then leads back to its face and its character. Dividing by Face::unitsPerEm
 * makes the lengths independent of the font size.
 */
#include "engine/text/shaper.h"

#include <hb.h>
#include <raqm.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include "engine/base/handle.h"
#include "engine/base/missing.h"
#include "engine/text/face.h"

namespace engine {
namespace {

/// Marks and joiners must be shaped in one face with the letter before them.
bool clingsToPrevious(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        // This category includes the zero-width joiner U+200D, which cannot join across two faces.
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
        default: return false;
    }
}

bool isInvisible(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_FORMAT || category == HB_UNICODE_GENERAL_CATEGORY_CONTROL;
}

void reportMissingGlyph(char32_t character) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
    reportMissing("glyph", name);
}

std::vector<const Face*> chooseFaces(std::u32string_view characters, const std::string& font) {
    std::vector<const Face*> faces;
    for (const char32_t character : characters) {
        const Face* previous = faces.empty() ? nullptr : faces.back();
        const bool stays = previous && clingsToPrevious(character) && previous->has(character);
        // Invisible characters are looked up as a space, so that a font without them causes no
        // report.
        const Face* face = stays ? previous : faceFor(font, isInvisible(character) ? U' ' : character);
        if (!face) reportMissingGlyph(character);
        // The space's face fills the gap, because faces must keep one entry per character: the
        // ranges and clusters below index into it.
        faces.push_back(face ? face : faceFor(font, U' '));
    }
    return faces;
}

}  // namespace

ShapedLine shapeLine(std::u32string_view characters, const std::string& font, const std::string& language) {
    const std::vector<const Face*> faces = chooseFaces(characters, font);
    // A null is left only if not even a space has a face.
    if (faces.empty() || std::ranges::count(faces, nullptr) > 0) return {};

    const Handle<raqm_t, raqm_destroy> raqm(raqm_create());
    const std::vector<std::uint32_t> text(characters.begin(), characters.end());
    raqm_set_text(raqm.get(), text.data(), text.size());
    raqm_set_language(raqm.get(), language.c_str(), 0, text.size());
    // Hinting would fit the metrics to one pixel size, but these are scaled to every size.
    raqm_set_freetype_load_flags(raqm.get(), FT_LOAD_NO_HINTING);
    for (std::size_t i = 0; i < faces.size(); ++i) raqm_set_freetype_face_range(raqm.get(), faces[i]->freeType(), i, 1);
    if (!raqm_layout(raqm.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(raqm.get(), &count);
    ShapedLine line;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        // Index 0 is the font's missing-glyph box. Skipping it before the advance is added leaves
        // no gap either.
        if (glyph.index == 0) continue;
        const Vec2 offset = Vec2{glyph.x_offset, glyph.y_offset} / Face::unitsPerEm;
        const float advance = static_cast<float>(glyph.x_advance) / Face::unitsPerEm;
        line.glyphs.push_back(
            {faces[glyph.cluster], glyph.index, Vec2{line.width, 0} + offset, advance, glyph.cluster});
        // The width so far is also the pen position: after advances of 0.5 and 0.6 the third glyph
        // starts at 1.1.
        line.width += advance;
    }
    return line;
}

}  // namespace engine
