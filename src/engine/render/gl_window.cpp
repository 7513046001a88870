#include "engine/render/gl_window.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr int bitsPerChannel = 8;

/// SDL falls back on these when it finds no display.
bool isBlind(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

Video::Video(Output output) {
    if (output == Output::none) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without an event loop, nobody would hear of the signals that SDL turns into events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland can't work without it, and would say so on standard error when tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started && (output == Output::none || !isBlind(SDL_GetCurrentVideoDriver()))) return;
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(output == Output::display ? "there is no display to open a window on" : SDL_GetError());
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, PixelSize size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, bitsPerChannel);
    }
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
}

}  // namespace engine
