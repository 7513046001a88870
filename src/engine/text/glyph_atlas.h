#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/gfx/texture.h"

namespace engine {

class Face;
struct GlyphBitmap;

/// White pictures of the glyphs drawn lately, packed in rows on a few textures.
class GlyphAtlas {
public:
    struct Key {
        const Face* face;
        unsigned index;
        int pixels;             ///< The font size.
        int outlineInQuarters;  ///< Of a pixel.

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        const Texture* page = nullptr;  ///< Null for a glyph without ink.
        Rect uv;
        Rect area;  ///< Around the pen, in multiples of the font size.
    };

    /// Good until the next call: when the pages are full, the atlas starts afresh.
    const Picture& picture(const Key& key);
    /// Whether `picture` would find the glyph already drawn.
    bool holds(const Key& key) const { return pictures_.contains(key); }
    /// How many glyphs have been drawn since the atlas last started afresh.
    std::size_t glyphCount() const { return pictures_.size(); }

private:
    Picture place(const GlyphBitmap& bitmap, int fontPixels);
    void makeRoomFor(PixelSize size);

    std::map<Key, Picture> pictures_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int nextX_ = 0;
    int rowTop_ = 0;
    int rowBottom_ = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
