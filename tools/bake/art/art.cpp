/*
 * Plans the jobs that turn pictures into files, and the index that leads from a picture's name to
 * its file. Planning composes the SVG of each picture at once, but leaves the drawing to a job. A
 * loose picture is written by that job; one for a sheet is kept as raw pixels, which a later job
 * pastes into its page. The planner collects sheets, digests and index entries on the way, so the
 * steps of planAll() depend on their order.
 */
#include "bake/art/art.h"

#include <algorithm>
#include <cmath>

#include "bake/art/bitmap.h"
#include "bake/art/composer.h"
#include "bake/art/packing.h"
#include "bake/frame/plist_writer.h"
#include "engine/gfx/pictures.h"

namespace bake {
namespace {

// At density 1 the engine's mark takes the place of the dot between name and format.
std::string looseFile(const Picture& picture) {
    const std::string mark = picture.density == 1 ? std::string(engine::onePixelToTheUnit) : ".";
    return "pictures/" + picture.name + mark + picture.format;
}

std::string joined(std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}

// A picture's other names lead to the same file and the same part of a page.
std::vector<std::string> namesOf(const Picture& picture) {
    std::vector<std::string> names = picture.others;
    names.push_back(picture.name);
    return names;
}

// The drawing job keeps its pixels under this name and writePage() asks for them by it, so both
// have to use this function.
std::string pixelsFile(const Picture& picture) {
    return "pixels/" + picture.name;
}

std::string insetsText(const Picture& picture) {
    const auto side = [&](int index) { return static_cast<int>(std::lround(picture.insets[index] * pixelsPerUnit)); };
    return joined({side(0), side(1), side(2), side(3)});
}

void writePage(const Page& page, const std::string& file, Output& output) {
    Bitmap texture(page.width, page.height);
    PlistWriter frames, insets, root;
    for (const auto& [picture, x, y] : page.placements) {
        const int width = picture->pixelWidth(), height = picture->pixelHeight();
        const Bitmap pixels = Bitmap::fromBytes(width, height, output.kept(pixelsFile(*picture)));
        texture.paste(pixels, x, y, pageMargin);
        // Other pictures are cut to what shows; stretching ones and rows of glyphs keep their
        // whole area.
        const bool trimmed = !picture->stretches() && picture->glyphs.empty();
        const PixelRect part = trimmed ? pixels.visiblePart() : pixels.whole();
        for (const std::string& name : namesOf(*picture)) {
            // Place and size in the texture, then the offset of that part within the picture, then
            // the full size. A picture of 100 by 80 at (10, 20) whose visible part is 50 by 40 at
            // (5, 6) gives "15 26 50 40 5 6 100 80".
            frames.set(name, joined({x + part.x, y + part.y, part.width, part.height, part.x, part.y, width, height}));
            if (picture->stretches()) insets.set(name, insetsText(*picture));
        }
    }
    const Path image = Path(file).replace_extension("png");
    root.set("texture", image.filename().string());
    root.set("frames", frames);
    root.set("insets", insets);
    output.write(file, root.document());
    output.write(image.string(), texture.encode("png"));
}

class ArtPlanner {
public:
    explicit ArtPlanner(Plan& plan) : plan_(plan), library_(std::make_shared<ArtLibrary>(plan.content())) {}

    // Pictures go first, because they fill sheets_ and digests_. Sheet names have to be known
    // before pageFile() is asked, and the index is complete only after the last page.
    void planAll() {
        for (const Picture& picture : library_->pictures()) planPicture(picture);
        for (const CatalogEntry& entry : library_->sheetNames()) {
            if (!sheets_.contains(entry.source)) throw Error(entry.place, "there is no sheet '" + entry.source + "'");
            if (!firstPageFiles_.emplace(entry.source, entry.name).second) {
                throw Error(entry.place, "the sheet '" + entry.source + "' has a name already");
            }
        }
        for (const auto& [sheet, pictures] : sheets_) {
            int number = 0;
            for (const Page& page : pack(pictures)) planPage(page, pageFile(sheet, ++number));
        }
        plan_.addFile("pictures.plist", {plan_.content() / "art"}, index_.document());
    }

private:
    void planPicture(const Picture& picture) {
        const std::string svg = composeSvg(*library_, picture);
        const std::string file = picture.sheet.empty() ? looseFile(picture) : "";
        // Taken from the finished SVG, so a change to a shared def or part that alters the picture
        // alters the digest too.
        digests_[&picture] = Digest().text(svg).text(file);
        if (file.empty()) {
            sheets_[picture.sheet].push_back(&picture);
        } else {
            list(picture, file);
        }
        // Holds the library itself, since the planner is gone after planArt() and the job still
        // refers to a picture in it.
        const auto draw = [library = library_, &picture, svg, file](Output& output) {
            Bitmap bitmap(picture.pixelWidth(), picture.pixelHeight());
            bitmap.drawSvg(svg, bitmap.whole());
            // An empty file name marks a picture that goes on a sheet.
            if (file.empty()) return output.keep(pixelsFile(picture), bitmap.bytes());
            output.write(file, bitmap.encode(picture.format));
        };
        plan_.add({picture.name, picture.drawing.place(), digests_[&picture], draw});
    }

    // A name from the catalogue applies to page 1 alone. Page 2 of a sheet "hud" is
    // "sheets/hud-2.plist" either way.
    std::string pageFile(const std::string& sheet, int number) const {
        if (number == 1 && firstPageFiles_.contains(sheet)) return firstPageFiles_.at(sheet);
        return "sheets/" + sheet + "-" + std::to_string(number) + ".plist";
    }

    void planPage(const Page& page, const std::string& file) {
        Digest inputs;
        for (const auto& [picture, x, y] : page.placements) {
            list(*picture, file);
            // The page's digest covers what writePage() uses: the pictures, their positions,
            // insets and names. A new input there has to be added here.
            inputs.number(digests_[picture].value()).number(x).number(y).text(insetsText(*picture));
            for (const std::string& name : namesOf(*picture)) inputs.text(name);
        }
        const auto write = [library = library_, page, file](Output& output) { writePage(page, file, output); };
        // Assembling has to come after drawing, because it reads the kept pixels. Errors point to
        // the first picture, so a page needs at least one.
        plan_.add({file, page.placements.front().picture->drawing.place(), inputs, write, Stage::assemble});
    }

    void list(const Picture& picture, const std::string& file) {
        for (const std::string& name : namesOf(picture)) index_.set(name, file);
    }

    Plan& plan_;
    std::shared_ptr<const ArtLibrary> library_;  // Shared with the jobs, which refer to its pictures.
    // Filled by planPicture() and read by planPage(), by the address of the picture in the
    // library.
    std::map<const Picture*, Digest> digests_;
    std::map<std::string, std::vector<const Picture*>> sheets_;
    std::map<std::string, std::string> firstPageFiles_;
    PlistWriter index_;
};

}  // namespace

void planArt(Plan& plan) {
    ArtPlanner(plan).planAll();
}

}  // namespace bake
