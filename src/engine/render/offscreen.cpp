/*
 * Renders frames into a texture and reads them back, with a hidden window that serves only to
 * provide an OpenGL context. The target is declared before the renderer, so the context exists
 * when the renderer is made and outlives it.
 */
#include "engine/render/offscreen.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/render/gl_window.h"

namespace engine {

/// A context with a frame buffer of any size. What is made in it goes with it.
struct Offscreen::Target {
    // Declared before the window, so that SDL's video system starts before it and shuts down after
    // it.
    Video video{Video::Output::none};
    GlWindow window{"", {1, 1}, SDL_WINDOW_HIDDEN};
    GLuint frameBuffer = 0;
    GLuint colour = 0;
    GLuint stencil = 0;
    PixelSize size;

    Target() {
        glGenFramebuffers(1, &frameBuffer);
        glGenTextures(1, &colour);
        glGenRenderbuffers(1, &stencil);
        // Left bound, since `resize` attaches its storage to whichever frame buffer is bound.
        glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    }

    void resize(PixelSize wanted) {
        if (std::exchange(size, wanted) == wanted) return;
        glBindTexture(GL_TEXTURE_2D, colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
};

Offscreen::Offscreen(std::size_t textureBudget) : target_(std::make_unique<Target>()), renderer_(textureBudget) {}

Offscreen::~Offscreen() = default;

FrameStats Offscreen::draw(Size designSize, const Painter& paint, float pixelsPerUnit) {
    target_->resize(
        {static_cast<int>(designSize.width * pixelsPerUnit), static_cast<int>(designSize.height * pixelsPerUnit)});
    const FrameStats stats = renderer_.draw({.size = target_->size}, designSize, paint);
    glFinish();
    return stats;
}

Image Offscreen::picture() const {
    Image image(target_->size);
    const auto [width, height] = image.size;
    // At four bytes a pixel, rows meet GL's default alignment of four and arrive without padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands over the bottom row first.
    for (int y = 0; y < height / 2; ++y) {
        // An odd height leaves the middle row alone: of five rows, 0 swaps with 4 and 1 with 3.
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    return image;
}

}  // namespace engine
