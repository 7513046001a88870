/*
 * Finds pictures by name, in a sheet or in a file of their own, and keeps sheets, textures and
 * frames for one run. A lookup tries the frames already loaded, then asks the index which file
 * holds the name, loads that and looks again. Textures are created from the size in the file's
 * header and given functions that decode the pixels. Downloaded pictures bypass these caches, and
 * animations have a map of their own.
 */
#include "engine/gfx/pictures.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/missing.h"
#include "engine/base/per_run.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/textures_ahead.h"
#include "engine/io/files.h"
#include "engine/io/plist.h"

namespace engine {
namespace {

/// Tells for each picture which sheet or file holds it.
constexpr std::string_view indexFile = "pictures.plist";
constexpr std::string_view optionalPrefix = "res/";
constexpr float bakedPixelsPerUnit = 2;
constexpr int longestDownloadSide = 2048;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Makes "res/a.png" and "a.png" the same key, so neither is loaded twice.
std::string_view withoutPrefix(std::string_view name) {
    return name.starts_with(optionalPrefix) ? name.substr(optionalPrefix.size()) : name;
}

Frame wholeTexture(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    const Vec2 size = Vec2{texture->size().width, texture->size().height} / pixelsPerUnit;
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.name = std::move(name), .texture = std::move(texture), .size = {size.x, size.y}});
}

/// `place` is "x y width height left top fullWidth fullHeight" and `borders` "left top right bottom", in pixels.
Frame sheetFrame(const std::shared_ptr<Texture>& texture, const Plist& place, const Plist& borders) {
    const std::vector<float> numbers = place.numbers();
    if (numbers.size() != 8) return nullptr;
    const Rect inSheet{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    const Size full{numbers[6], numbers[7]};
    // The sheet measures from the top and a frame from the bottom: with full height 100, top 10
    // and height 60, the lower margin is 100 - 10 - 60 = 30.
    const Rect inPicture{{numbers[4], full.height - numbers[5] - inSheet.size.height}, inSheet.size};
    const auto asShares = [](const Rect& part, Size whole) {
        return Transform{.a = 1 / whole.width, .d = 1 / whole.height}.apply(part);
    };

    std::vector<float> insets = borders.numbers();
    // A picture without borders gets four zeros here, which makes the indexing below valid.
    insets.resize(4);
    for (float& inset : insets) inset /= bakedPixelsPerUnit;
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.name = place.key(),
                    .texture = texture,
                    .uv = asShares(inSheet, {texture->size().width, texture->size().height}),
                    .size = {full.width / bakedPixelsPerUnit, full.height / bakedPixelsPerUnit},
                    .insets = {insets[0], insets[1], insets[2], insets[3]},
                    .inked = inSheet.size == full ? Rect{{0, 0}, {1, 1}} : asShares(inPicture, full)});
}

class Gallery {
public:
    Gallery() {
        if (!files().exists(indexFile)) return;
        const Plist index = Plist::load(indexFile);
        for (const Plist& entry : index.items()) holders_[entry.key()] = entry.text();
    }

    void loadSheet(std::string_view file) {
        // The name is entered before loading, so a sheet that fails is not tried again during this
        // run.
        if (!sheets_.emplace(file).second) return;
        const Plist sheet = Plist::load(file);
        if (sheet["frames"].items().empty()) return;
        // The sheet names its texture relative to its own folder.
        const auto texture = textureOf(std::filesystem::path(file).replace_filename(sheet["texture"].text()).string());
        if (!texture) return;
        for (const Plist& place : sheet["frames"].items()) {
            // A malformed entry is passed over without losing the rest; a name that an earlier
            // sheet also had now means the newer frame.
            if (Frame frame = sheetFrame(texture, place, sheet["insets"][place.key()])) frames_[place.key()] = frame;
        }
    }

    Frame frame(std::string_view name) {
        if (Frame known = loaded(name)) return known;
        const auto holder = holders_.find(name);
        // A name that the index doesn't know is taken as a file path itself.
        const std::string file(holder != holders_.end() ? holder->second : name);
        if (file.ends_with(".plist")) {
            loadSheet(file);
        } else if (const auto texture = files().exists(file) ? textureOf(file) : nullptr) {
            // Files have two pixels to the unit unless their path carries the marker: 200 pixels
            // are 100 units, or 200 with it.
            const float density = file.find(onePixelToTheUnit) == std::string::npos ? bakedPixelsPerUnit : 1;
            // Stored under the name asked for, not the file, so that the lookup below finds it.
            frames_.emplace(name, wholeTexture(std::string(name), texture, density));
        }
        // Looks again because the sheet may have failed to load or may lack this name; the result
        // is then null.
        return loaded(name);
    }

    void decodeAhead(std::string_view name) {
        const Frame shown = frame(name);
        // Frames of one sheet share a texture, so another of them may have had it decoded already.
        if (shown && !shown->texture->decodedOrUnderWay()) shown->texture->decodeAgainAhead();
    }

private:
    Frame loaded(std::string_view name) const {
        const auto found = frames_.find(name);
        return found != frames_.end() ? found->second : nullptr;
    }

    std::shared_ptr<Texture> textureOf(const std::string& file) {
        // The reference points into the map, so assigning to it fills the cache. After a failure
        // the slot stays null, and the next request tries again.
        std::shared_ptr<Texture>& texture = textures_[file];
        if (texture) return texture;
        // Captures the path by value, because the texture may call this long after the present
        // call has returned.
        const auto read = [file] { return files().read(file).value_or(""); };
        const auto decode = [=] {
            Image image = decodeImage(read());
            if (image.empty()) reportMissing("file", file);
            return image;
        };
        // Reading stays on this thread; the work elsewhere touches nothing but its own bytes.
        const auto readAhead = [read] { return Texture::Source([bytes = read()] { return decodeImage(bytes); }); };
        // Only the header is examined here, so damaged pixel data goes unnoticed until `decode`
        // runs and reports the file.
        if (const auto size = declaredSize(read())) texture = std::make_shared<Texture>(*size, decode, readAhead);
        return texture;
    }

    ByName<std::string> holders_;
    std::set<std::string, std::less<>> sheets_;
    ByName<std::shared_ptr<Texture>> textures_;
    ByName<Frame> frames_;
};

// The index is read when the gallery is first used, so the file system must be ready by then.
PerRun<Gallery> gallery;
PerRun<ByName<FrameAnimation>> animations;

}  // namespace

void loadSheet(std::string_view file) {
    gallery->loadSheet(withoutPrefix(file));
}

Frame frameNamed(std::string_view name) {
    Frame frame = gallery->frame(withoutPrefix(name));
    // Reports the name as it was asked for, prefix included.
    if (!frame) reportMissing("frame", name);
    return frame;
}

void decodeAhead(std::string_view name) {
    gallery->decodeAhead(withoutPrefix(name));
}

void prepareAhead(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const std::string& name : names) {
        const Frame frame = frameNamed(name);
        // Each texture goes in once, however many of the named frames it holds.
        if (frame && std::ranges::find(textures, frame->texture) == textures.end()) textures.push_back(frame->texture);
    }
    texturesAhead().prepare(std::move(textures));
}

Frame frameFromDownload(std::string name, std::string file) {
    const auto size = declaredSize(file);
    // The header is enough to turn down an oversized picture before any memory goes into decoding
    // it.
    if (!size || std::max(size->width, size->height) > longestDownloadSide) return nullptr;
    // A trial decoding whose pixels are dropped. Failure gives an image of 0 by 0, which can't
    // equal a declared size, as that is never zero.
    if (decodeImage(file).size != size) return nullptr;
    // The texture's source owns the downloaded bytes, since no file exists to read them from
    // again.
    const auto texture = std::make_shared<Texture>(*size, [bytes = std::move(file)] { return decodeImage(bytes); });
    return wholeTexture(std::move(name), texture, 1);
}

void storeAnimation(const std::string& name, FrameAnimation animation) {
    (*animations)[name] = std::move(animation);
}

// Returns a copy, so later changes to the stored animation don't reach the caller; an unknown name
// gives an empty one.
FrameAnimation animationNamed(std::string_view name) {
    if (const auto found = animations->find(name); found != animations->end()) return found->second;
    reportMissing("animation", name);
    return {};
}

}  // namespace engine
