/*
 * Plans a cut-down copy of a system font for each catalog entry. The characters of the texts and
 * layouts are gathered first; each font is asked for all of them and for the extra ranges of its
 * entry, and strikes those it can draw from a list of characters still without a glyph. If any
 * remain after the last font, planning fails at the place where the first of them stands. The
 * cutting itself waits in the job until that is run.
 */
#include "bake/fonts/fonts.h"

#include <hb-ot.h>
#include <hb-subset.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "bake/frame/catalog.h"

namespace bake {
namespace {

const Path installedFonts = "/usr/share/fonts";
const Path installedDocuments = "/usr/share/doc";

using Characters = std::set<hb_codepoint_t>;

/// Characters, each with the first place where it stands.
using Uses = std::map<hb_codepoint_t, Place>;

void addUses(Uses& uses, const Line& line) {
    // The buffer serves as a UTF-8 decoder: as it is never shaped, its glyph infos still hold
    // characters, not glyph numbers. Malformed bytes come out as U+FFFD, which then needs a glyph
    // like other characters.
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), line.text.data(), static_cast<int>(line.text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
    for (unsigned i = 0; i < count; ++i) {
        // Control characters such as tabs need no glyph. try_emplace keeps the first place of a
        // character that occurs again.
        if (decoded[i].codepoint >= ' ') uses.try_emplace(decoded[i].codepoint, line.place);
    }
}

Uses charactersInUse(const Path& content) {
    Uses uses;
    for (const char* folder : {"texts", "layouts"}) {
        for (const Path& file : filesBelow(content / folder)) {
            for (const Line& line : readLines(file)) addUses(uses, line);
        }
    }
    return uses;
}

std::shared_ptr<hb_face_t> openFace(const Path& font) {
    const std::shared_ptr<hb_blob_t> file(hb_blob_create_from_file(font.c_str()), hb_blob_destroy);
    // The face holds its own reference to the blob, so `file` may be released on return.
    return {hb_face_create(file.get(), 0), hb_face_destroy};
}

void dropThoseIn(const Path& font, Uses& uses) {
    const std::shared_ptr<hb_set_t> drawn(hb_set_create(), hb_set_destroy);
    hb_face_collect_unicodes(openFace(font).get(), drawn.get());
    std::erase_if(uses, [&](const auto& use) { return hb_set_has(drawn.get(), use.first); });
}

Error noGlyph(hb_codepoint_t character, const Place& place) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", character);
    return {place, std::string("no font has a glyph for ") + name};
}

hb_codepoint_t codePoint(const std::string& digits, const Place& place) {
    constexpr hb_codepoint_t highest = 0x10ffff;
    hb_codepoint_t value = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so anything but the terminator
    // at `end` means trailing text. Empty or overflowing input sets `fault`.
    if (fault != std::errc() || *end || value > highest) throw Error(place, "'" + digits + "' is not a code point");
    return value;
}

/// `range` is "20ac" or "20-17f".
void addRange(Characters& characters, const std::string& range, const Place& place) {
    const size_t dash = range.find('-');
    // Without a dash, both ends are read from the whole text, so "20ac" is a range of one.
    // "20-17f" runs from 0x20 to 0x17f, 352 characters.
    const hb_codepoint_t last = codePoint(dash == range.npos ? range : range.substr(dash + 1), place);
    for (hb_codepoint_t each = codePoint(range.substr(0, dash), place); each <= last; ++each) characters.insert(each);
}

std::string cutDown(const Path& font, const Characters& characters) {
    const std::shared_ptr<hb_face_t> face = openFace(font);
    const std::shared_ptr<hb_subset_input_t> wanted(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    // Characters that the font lacks may be asked for; they are left out of the result.
    for (const hb_codepoint_t each : characters) hb_set_add(hb_subset_input_unicode_set(wanted.get()), each);
    // The subsetter drops the licence entries of the name table unless they are asked for.
    hb_set_add_range(hb_subset_input_set(wanted.get(), HB_SUBSET_SETS_NAME_ID), HB_OT_NAME_ID_LICENSE,
                     HB_OT_NAME_ID_LICENSE_URL);
    // Leaves out the hinting, but keeps the outline of the glyph that stands in for missing
    // characters.
    hb_subset_input_set_flags(wanted.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);

    const std::shared_ptr<hb_face_t> subset(hb_subset_or_fail(face.get(), wanted.get()), hb_face_destroy);
    if (!subset) throw Error({font}, "can't be cut down");
    const std::shared_ptr<hb_blob_t> result(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(result.get(), &size);
    // Copies the bytes, which belong to the blob and go with it on return.
    return {bytes, size};
}

}  // namespace

void planFonts(Plan& plan) {
    Uses withoutGlyph = charactersInUse(plan.content());
    Characters inTexts;
    // Copied before the loop, because dropThoseIn shrinks `withoutGlyph`; a later font would
    // otherwise lose the characters that an earlier one can draw.
    for (const auto& [character, place] : withoutGlyph) inTexts.insert(character);

    std::set<std::string> packages;
    for (const CatalogEntry& entry : readCatalogs(plan.content() / "fonts")) {
        if (entry.options.empty()) throw Error(entry.place, "the font's package is not named");
        const std::string& package = entry.options.front();
        // Several fonts may come from one package, whose licence is planned once.
        if (packages.insert(package).second) {
            plan.addFile("licences/" + package + ".txt", entry.place,
                         readFile(installedDocuments / package / "copyright"));
        }

        Characters characters = inTexts;
        // The first option is the package; the rest are ranges.
        for (size_t i = 1; i < entry.options.size(); ++i) addRange(characters, entry.options[i], entry.place);
        const Path font = installedFonts / entry.source;
        dropThoseIn(font, withoutGlyph);
        Digest inputs = Digest().stamp(font);
        // The set is sorted, so the same characters give the same digest wherever they stand in
        // the texts.
        for (const hb_codepoint_t each : characters) inputs.number(each);
        // Captures by value, since the job runs after this loop's variables are gone.
        plan.add({entry.name, entry.place, inputs,
                  [=](Output& output) { output.write(entry.name, cutDown(font, characters)); }});
    }
    if (!withoutGlyph.empty()) throw noGlyph(withoutGlyph.begin()->first, withoutGlyph.begin()->second);
}

}  // namespace bake
