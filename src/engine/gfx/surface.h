#pragma once

#include <SDL_surface.h>

#include "engine/base/handle.h"
#include "engine/gfx/image.h"

namespace engine {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Lets SDL read an image, which must outlive the surface.
inline Surface surfaceOver(const Image& image) {
    constexpr int pixelBytes = sizeof(Pixel);
    const auto [width, height] = image.size;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), width, height,
                                                      8 * pixelBytes, width * pixelBytes, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
