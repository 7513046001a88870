/*
 * Reads the .svg sources below content/art and sorts what they declare into pictures, parts and
 * defs, then adds the names that catalogs give. The constructor does all of it, and the other
 * public calls just look things up. Its order matters: the kit's variables are gathered before
 * anything is read, since each file's scope starts from them, and the catalogs come last because
 * their lines refer to pictures. Drawings and names point at entries of `files_` and `pictures_`,
 * which are lists so that growing them moves nothing.
 */
#include "bake/art/library.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/art/arithmetic.h"
#include "bake/frame/plan.h"

namespace bake {
namespace {

// The feature whose variables reach all files, and whose parts win over those of other foreign
// features.
constexpr std::string_view kit = "kit";
// In design units, so at two pixels a unit this comes to 4096 pixels.
constexpr double longestSide = 2048;
/// A picture beyond these would crowd a sheet, and gets a file of its own.
constexpr double longestSideOnSheet = 1000;
// In square units: 450 by 450 still goes on a sheet, while 500 by 450 gets its own file unless it
// has insets.
constexpr double largestAreaOnSheet = 450 * 450;

// Each `let` is bound in the scope that the one before it left, so a later one can use an earlier
// one and hides it if they share a name.
Scope withLetsOf(const ArtFile& file, Scope scope) {
    for (const pugi::xml_node node : file.root().children("let")) {
        Drawing let{&file, node, scope};
        let.bind();
        scope = let.scope;
    }
    return scope;
}

/// With frames="n", once for each $i from 1 to n, while $t goes from 0 towards 1.
std::vector<Drawing> framesOf(const Drawing& drawing) {
    if (!drawing.has("frames")) return {drawing};
    // A count below 1 still gives one frame.
    const int count = std::max(1, static_cast<int>(drawing.numbers("frames", 1)[0]));
    std::vector<Drawing> frames(count, drawing);
    for (int i = 0; i < count; ++i) {
        frames[i].scope.set("i", std::to_string(i + 1));
        // With four frames $t is 0, 0.25, 0.5 and 0.75. Without the cast, the integer division
        // would give 0 for each.
        frames[i].scope.set("t", numberText(static_cast<double>(i) / count));
    }
    return frames;
}

// Refuses an attribute outside the list, so that a misspelt one is reported instead of being
// ignored.
void checkAttributes(const Drawing& picture) {
    static const std::set<std::string> known{"name",   "size",   "origin", "insets", "sheet",  "format",
                                             "glyphs", "frames", "for",    "if",     "density"};
    for (const pugi::xml_attribute attribute : picture.node.attributes()) {
        const std::string name = attribute.name();
        if (!known.contains(name)) throw Error(picture.place(), "a picture has no attribute '" + name + "'");
    }
}

void measure(Picture& picture) {
    const Drawing& drawing = picture.drawing;
    const std::vector<double> size = drawing.numbers("size", 2);
    // For a digit atlas `size` is that of one cell and the cells add up sideways: "20 30" with ten
    // glyphs makes 200 by 30. The limits below therefore apply to the whole atlas.
    picture.width = size[0] * static_cast<double>(std::max<size_t>(1, picture.glyphs.size()));
    picture.height = size[1];
    if (std::min(picture.width, picture.height) < 1 || std::max(picture.width, picture.height) > longestSide) {
        throw Error(drawing.place(), "a picture's sides must be 1 to " + numberText(longestSide));
    }
    if (drawing.has("insets")) std::ranges::copy(drawing.numbers("insets", 4), picture.insets.begin());
    const auto [left, top, right, bottom] = picture.insets;
    // Insets that just meet are refused too: 20 and 20 on a width of 40 leave a middle of nothing.
    if (left + right >= picture.width || top + bottom >= picture.height) {
        throw Error(drawing.place(), "the insets leave nothing to stretch");
    }
}

// Needs `measure` to have run, since size and insets decide here. An empty format afterwards means
// that the picture goes on a sheet.
void chooseFile(Picture& picture) {
    const Drawing& drawing = picture.drawing;
    const bool tooLong = std::max(picture.width, picture.height) > longestSideOnSheet;
    // Insets excuse a large area but not a long side: a stretching picture 1200 units wide becomes
    // "png" here and ends in the error about insets below.
    const bool tooLarge = picture.width * picture.height > largestAreaOnSheet && !picture.stretches();
    picture.format = drawing.has("format") ? drawing.value("format") : tooLong || tooLarge ? "png" : "";
    if (picture.format.empty()) {
        picture.sheet = drawing.has("sheet") ? drawing.value("sheet") : drawing.file->feature();
    } else if (picture.format != "png" && picture.format != "jpg") {
        throw Error(drawing.place(), "the format must be png or jpg");
    } else if (picture.stretches()) {
        throw Error(drawing.place(), "a picture with insets has to fit on a sheet");
    }
    if (!drawing.has("density")) return;
    picture.density = static_cast<int>(drawing.numbers("density", 1)[0]);
    if (picture.format.empty() || (picture.density != 1 && picture.density != pixelsPerUnit)) {
        throw Error(drawing.place(), "only a loose picture may have a density, and it is 1 or 2");
    }
}

}  // namespace

int Picture::pixelWidth() const {
    return static_cast<int>(std::lround(width * density));
}

int Picture::pixelHeight() const {
    return static_cast<int>(std::lround(height * density));
}

ArtLibrary::ArtLibrary(const Path& content) {
    const Path folder = content / "art";
    for (const Path& file : filesBelow(folder, ".svg")) {
        // "art/menu/a.svg" belongs to "menu", and "art/kit/more/a.svg" to "kit/more", which
        // doesn't count as the kit.
        const std::string feature = file.lexically_relative(folder).parent_path().string();
        if (feature.empty()) throw Error({file}, "belongs in a feature's folder");
        files_.emplace_back(file, feature);
        if (feature == kit) kitVariables_ = withLetsOf(files_.back(), kitVariables_);
    }
    // Each file starts afresh from the kit's variables, so its own `let` can hide one of the kit's
    // without reaching other files.
    for (const ArtFile& file : files_) read(file, withLetsOf(file, kitVariables_));
    for (const CatalogEntry& entry : readCatalogs(folder)) addName(entry);
}

const Picture* ArtLibrary::find(const std::string& name) const {
    const auto found = byName_.find(assetName(name));
    return found == byName_.end() ? nullptr : found->second;
}

// Ranks the entries of that name by distance and takes the lowest. Among equals the one declared
// first wins, as a multimap keeps equal keys in the order they were added.
const Drawing* ArtLibrary::nearest(const Names& names, const std::string& name, const ArtFile& file) {
    const auto distance = [&](const Names::value_type& entry) {
        const ArtFile& other = *entry.second.file;
        return &other == &file ? 0 : other.feature() == file.feature() ? 1 : other.feature() == kit ? 2 : 3;
    };
    const auto [first, last] = names.equal_range(name);
    return first == last ? nullptr : &std::ranges::min_element(first, last, {}, distance)->second;
}

void ArtLibrary::declare(Names& names, const char* attribute, const Drawing& drawing) {
    const std::string name = drawing.value(attribute);
    if (name.empty()) throw Error(drawing.place(), "<" + drawing.tag() + "> lacks its " + attribute);
    // An entry from the same file has distance 0, so if there is one, this finds it. The same name
    // in another file is allowed.
    const Drawing* other = nearest(names, name, *drawing.file);
    if (other && other->file == drawing.file) {
        throw Error(drawing.place(), "'" + name + "' is also drawn at " + other->place().text());
    }
    names.emplace(name, drawing);
}

// The file's variables are all bound before this runs, so a `let` also holds for the elements
// above it.
void ArtLibrary::read(const ArtFile& file, const Scope& scope) {
    for (const pugi::xml_node node : file.root().children()) {
        const Drawing element{&file, node, scope};
        if (element.tag() == "defs") {
            for (const pugi::xml_node def : node.children()) {
                for (const Drawing& turn : Drawing{&file, def, scope}.turns()) declare(defs_, "id", turn);
            }
        } else if (element.tag() == "part") {
            for (const Drawing& turn : element.turns()) declare(parts_, "name", turn);
        } else if (element.tag() == "picture") {
            for (const Drawing& turn : element.turns()) {
                for (const Drawing& frame : framesOf(turn)) addPicture(frame);
            }
        } else if (element.tag() != "let") {
            throw Error(element.place(), "expected <picture>, <part>, <defs> or <let>");
        }
    }
}

void ArtLibrary::addPicture(const Drawing& drawing) {
    checkAttributes(drawing);
    // A picture is a part as well, so other drawings can use it by name.
    declare(parts_, "name", drawing);
    Picture& picture = pictures_.emplace_back(
        Picture{.name = drawing.value("name"), .glyphs = drawing.value("glyphs"), .drawing = drawing});
    measure(picture);
    chooseFile(picture);
    // `declare` refuses a repeated name within one file; this refuses it across all files, since
    // `find` has no file to choose by.
    const auto [other, isNew] = byName_.emplace(picture.name, &picture);
    if (!isNew) {
        throw Error(drawing.place(),
                    "'" + picture.name + "' is also drawn at " + other->second->drawing.place().text());
    }
}

void ArtLibrary::addName(const CatalogEntry& entry) {
    if (entry.name.ends_with(".plist")) return sheetNames_.push_back(entry);
    // The source can also be a name that an earlier catalog line gave.
    const auto picture = byName_.find(entry.source);
    if (picture == byName_.end()) throw Error(entry.place, "there is no picture '" + entry.source + "'");
    if (!byName_.emplace(entry.name, picture->second).second) {
        throw Error(entry.place, "'" + entry.name + "' is a picture's own name");
    }
    picture->second->others.push_back(entry.name);
}

}  // namespace bake
