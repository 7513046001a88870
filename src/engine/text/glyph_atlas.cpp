/*
 * Draws glyphs into shared texture pages once and afterwards answers from a map. On a miss
 * picture() rasterizes, place() has makeRoomFor() find a spot, and the image goes in at the cursor
 * nextX_, rowTop_, rowBottom_. That cursor belongs to the last page, so earlier pages take no more
 * glyphs.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/text/face.h"

namespace engine {
namespace {

constexpr int pageSide = 1024;
constexpr std::size_t mostPages = 3;
/// Clear pixels around each glyph, so that filtering picks up no neighbour.
constexpr int margin = 1;

Image whiteImage(const GlyphBitmap& bitmap, PixelSize size) {
    Image image(size);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t ink = bitmap.coverage[y * bitmap.width + x];
            image.at(x + margin, y + margin) = {ink, ink, ink, ink};
        }
    }
    return image;
}

}  // namespace

const GlyphAtlas::Picture& GlyphAtlas::picture(const Key& key) {
    if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
    const float outline = static_cast<float>(key.outlineInQuarters) / 4;
    const Picture placed = place(key.face->rasterize(key.index, static_cast<float>(key.pixels), outline), key.pixels);
    // Stored only after place() has returned, since place() may empty pictures_ on the way.
    return pictures_[key] = placed;
}

GlyphAtlas::Picture GlyphAtlas::place(const GlyphBitmap& bitmap, int fontPixels) {
    const PixelSize size{bitmap.width + 2 * margin, bitmap.height + 2 * margin};
    // Such a glyph gets a null page, and the map remembers that too. With both margins, 1022
    // pixels is the longest side that fits.
    if (bitmap.coverage.empty() || std::max(size.width, size.height) > pageSide) return {};

    makeRoomFor(size);
    const int x = nextX_;
    pages_.back()->add({x, rowTop_, whiteImage(bitmap, size)});
    nextX_ += size.width;
    rowBottom_ = std::max(rowBottom_, rowTop_ + size.height);

    const auto scaled = [&](Vec2 corner, float unit) {
        return Rect{corner / unit, {static_cast<float>(size.width) / unit, static_cast<float>(size.height) / unit}};
    };
    return {pages_.back().get(), scaled({x, rowTop_}, pageSide),
            scaled({bitmap.left - margin, bitmap.top - bitmap.height - margin}, static_cast<float>(fontPixels))};
}

void GlyphAtlas::makeRoomFor(PixelSize size) {
    // The next row starts below the tallest glyph of this one: heights 20 and 34 from row top 0
    // put it at 34.
    if (nextX_ + size.width > pageSide) {
        nextX_ = 0;
        rowTop_ = rowBottom_;
    }
    if (!pages_.empty() && rowTop_ + size.height <= pageSide) return;

    // Pictures point into the pages without owning them, so both must be emptied together.
    if (pages_.size() == mostPages) {
        pages_.clear();
        pictures_.clear();
    }
    constexpr PixelSize pageSize{pageSide, pageSide};
    pages_.push_back(std::make_shared<Texture>(pageSize, [=] { return Image(pageSize); }));
    nextX_ = rowTop_ = rowBottom_ = 0;
}

GlyphAtlas& glyphAtlas() {
    static PerRun<GlyphAtlas> instance;
    return *instance;
}

}  // namespace engine
