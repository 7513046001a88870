/*
 * Builds a frame that shows one picture only as far as another frame's alpha covers it. Both are
 * sampled at the same point, given in shares of the full frame, so their sizes and sheet positions
 * needn't match. The work is left to the texture's source function, whose captured copies hold
 * both frames.
 */
#include <algorithm>

#include "engine/gfx/pictures.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

constexpr float copyPixelsPerUnit = 2;

/// The pixel of a frame at a point given in shares of its size, y up.
Pixel sample(const SpriteFrame& frame, const Image& texture, Vec2 point) {
    if (!frame.inked.contains(point)) return {};
    const float u = frame.uv.left() + (point.x - frame.inked.left()) / frame.inked.size.width * frame.uv.size.width;
    // Shares count upwards and texture rows downwards, so the distance from the inked top is what
    // moves v on.
    const float v = frame.uv.bottom() + (frame.inked.top() - point.y) / frame.inked.size.height * frame.uv.size.height;
    const auto index = [](float share, int count) {
        // Keeps rounding at the far edge from reaching one past the last pixel.
        return std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1);
    };
    return texture.at(index(u, texture.size.width), index(v, texture.size.height));
}

Image cutOut(const SpriteFrame& picture, const SpriteFrame& mask, PixelSize size) {
    const Image colours = picture.texture->decode();
    const Image shape = mask.texture->decode();
    Image copy(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The half addresses pixel centres: with a width of 10, column 0 reads at 0.05 and
            // column 9 at 0.95.
            const Vec2 point{(x + 0.5) / size.width, 1 - (y + 0.5) / size.height};
            copy.at(x, y) = sample(picture, colours, point).faded(sample(mask, shape, point).a);
        }
    }
    return copy;
}

}  // namespace

Frame maskedFrame(const Frame& picture, const Frame& mask) {
    if (!picture || !mask) return nullptr;
    const PixelSize size{static_cast<int>(picture->size.width * copyPixelsPerUnit),
                         static_cast<int>(picture->size.height * copyPixelsPerUnit)};
    const auto texture = std::make_shared<Texture>(size, [=] { return cutOut(*picture, *mask, size); });
    // The sheet position and inked part aren't carried over, since the new texture spans the whole
    // frame, margins included.
    return std::make_shared<SpriteFrame>(SpriteFrame{.name = picture->name, .texture = texture, .size = picture->size});
}

}  // namespace engine
