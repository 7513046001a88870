#pragma once

#include <SDL.h>

#include <string>

#include "engine/base/handle.h"
#include "engine/gfx/image.h"

namespace engine {

/// SDL's video system, for as long as the object lives.
class Video {
public:
    enum class Output { display, none };

    /// Throws std::runtime_error when a display is wanted and there is none.
    explicit Video(Output output);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// A window with a current OpenGL ES 2 context.
class GlWindow {
public:
    /// Throws std::runtime_error when the machine can't provide one.
    GlWindow(const std::string& title, PixelSize size, Uint32 flags);

    SDL_Window* get() const { return window_.get(); }

private:
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace engine
