/*
 * Resamples frames into images of their own at a fixed density, and builds frames whose picture is
 * cut to a mask's alpha. Points are given in shares of the full frame, so picture and mask may
 * differ in size, trimming and place in a sheet. The cutting runs inside the source function
 * handed to the new texture, which holds both frames.
 */
#include <algorithm>

#include "engine/gfx/pictures.h"
#include "engine/gfx/texture.h"

namespace engine {
namespace {

constexpr float copyPixelsPerUnit = 2;

PixelSize sizeOfCopy(const SpriteFrame& frame) {
    return {static_cast<int>(frame.size.width * copyPixelsPerUnit),
            static_cast<int>(frame.size.height * copyPixelsPerUnit)};
}

/// The pixel of a frame at a point given in shares of its size, y up.
Pixel sample(const SpriteFrame& frame, const Image& texture, Vec2 point) {
    // Outside the inked part lies a margin that the texture doesn't store, so it reads as
    // transparent.
    if (!frame.inked.contains(point)) return {};
    const float u = frame.uv.left() + (point.x - frame.inked.left()) / frame.inked.size.width * frame.uv.size.width;
    const float v = frame.uv.bottom() + (frame.inked.top() - point.y) / frame.inked.size.height * frame.uv.size.height;
    const auto index = [](float share, int count) {
        // A share of exactly 1 would give the index `count`, one past the last pixel.
        return std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1);
    };
    return texture.at(index(u, texture.size.width), index(v, texture.size.height));
}

Image stretched(const SpriteFrame& frame, PixelSize size) {
    const Image texture = frame.texture->decode();
    Image copy(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Samples at pixel centres: in a copy 4 pixels high, row 0 reads at 1 - 0.5 / 4 =
            // 0.875.
            copy.at(x, y) = sample(frame, texture, {(x + 0.5) / size.width, 1 - (y + 0.5) / size.height});
        }
    }
    return copy;
}

Image cutOut(const SpriteFrame& picture, const SpriteFrame& mask) {
    Image copy = imageOf(picture);
    // The mask is stretched to the picture's copy, so both pixel lists have the same length and
    // order.
    const Image shape = stretched(mask, copy.size);
    std::ranges::transform(copy.pixels, shape.pixels, copy.pixels.begin(),
                           [](Pixel colour, Pixel cover) { return colour.faded(cover.a); });
    return copy;
}

}  // namespace

Image imageOf(const SpriteFrame& frame) {
    return stretched(frame, sizeOfCopy(frame));
}

Frame maskedFrame(const Frame& picture, const Frame& mask) {
    if (!picture || !mask) return nullptr;
    const auto texture = std::make_shared<Texture>(sizeOfCopy(*picture), [=] { return cutOut(*picture, *mask); });
    return std::make_shared<SpriteFrame>(SpriteFrame{.name = picture->name, .texture = texture, .size = picture->size});
}

}  // namespace engine
