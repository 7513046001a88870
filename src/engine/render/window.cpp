/*
 * Runs the game in an SDL window: turns the system's events into the engine's input, advances the
 * runtime by the time that passed and draws the stage. An ordinary frame takes input first, then
 * follows minimising, then advances, and draws only if the runtime moved. A modal frame leaves the
 * runtime alone, draws the stage with an overlay and hands the input to another receiver. Both
 * share the time of the last frame, which is reset wherever time passes that the game should not
 * catch up on.
 */
#include "engine/render/window.h"

#include <chrono>
#include <optional>

#include "engine/gfx/surface.h"
#include "engine/render/gl_window.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Leaves room for the title bar.
constexpr float shareOfDisplay = 0.9f;
constexpr int smallestWidth = 180;
constexpr int smallestHeight = 320;
constexpr int idleMs = 2;
constexpr int stillIdleMs = 200;
/// A frame that takes a step's time, give or take this, counts as exactly one: jitter would make motion stutter.
constexpr double jitterSeconds = 0.002;

PixelSize sizeForDisplay(Size designSize) {
    // These bounds stay at the design size if SDL can't tell the display's. A design of 400 by 800
    // on a usable 1000 by 1000 gets 900 by 900 to fit in, and so a window of 450 by 900.
    SDL_Rect usable{0, 0, static_cast<int>(designSize.width), static_cast<int>(designSize.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const auto share = [](int length) { return static_cast<int>(static_cast<float>(length) * shareOfDisplay); };
    return Viewport::fitting(designSize, {share(usable.w), share(usable.h)}).size;
}

std::optional<Input> inputOfKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
        // Holding the key down goes back once. Backspace and return do repeat, and are sent as
        // text because SDL's text events don't carry them.
        case SDLK_ESCAPE: return key.repeat ? std::nullopt : std::optional<Input>(KeyCode::back);
        case SDLK_BACKSPACE: return TextInput{"\b"};
        case SDLK_RETURN: return TextInput{"\n"};
        default: return std::nullopt;
    }
}

}  // namespace

class Window::Screen {
public:
    Screen(const std::string& title, Size designSize)
        : window_(title, sizeForDisplay(designSize), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        SDL_SetWindowMinimumSize(window_.get(), smallestWidth, smallestHeight);
        // Swapping waits for the display's refresh, which paces the loop while frames are drawn.
        SDL_GL_SetSwapInterval(1);
    }

    SDL_Window* window() const { return window_.get(); }

    bool runFrame(Runtime& runtime) {
        pump([&](const Input& input) { runtime.send(input); });
        if (closed_) return false;
        followMinimising(runtime);
        if (runtime.advance(takeElapsedSeconds()) > 0) {
            draw([](Canvas&) {});
        } else {
            // Without an event to fill, SDL leaves the one that ended the wait in the queue, where
            // the next frame's pump finds it.
            SDL_WaitEventTimeout(nullptr, runtime.inBackground() ? stillIdleMs : idleMs);
        }
        return !stage().quitRequested();
    }

    bool runModalFrame(const InputSink& take, const Painter& overlay) {
        draw(overlay);
        SDL_WaitEventTimeout(nullptr, stillIdleMs);
        pump(take);
        // Time spent in the modal frame must not reach the runtime as one long step afterwards.
        lastFrame_ = Clock::now();
        return !closed_;
    }

private:
    void pump(const InputSink& send) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, send);
    }

    void handle(const SDL_Event& event, const InputSink& send) {
        switch (event.type) {
            case SDL_QUIT: closed_ = true; return;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return handleButton(event.button, send);
            case SDL_MOUSEMOTION:
                // Movement counts only during a press that began inside the design frame, but may
                // then lead outside it.
                if (pressed_) send(TouchInput{TouchEvent::moved, toDesign(event.motion.x, event.motion.y)});
                return;
            case SDL_MOUSEWHEEL: return handleWheel(event.wheel, send);
            case SDL_TEXTINPUT: return send(TextInput{event.text.text});
            case SDL_KEYDOWN:
                if (const auto input = inputOfKey(event.key)) send(*input);
                return;
            default: return;
        }
    }

    void followMinimising(Runtime& runtime) {
        const bool minimised = SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        // Acting only on a change keeps the runtime from entering the same state twice.
        if (minimised == runtime.inBackground()) return;
        minimised ? runtime.enterBackground() : runtime.enterForeground();
        lastFrame_ = Clock::now();
    }

    void handleButton(const SDL_MouseButtonEvent& button, const InputSink& send) {
        if (button.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = toDesign(button.x, button.y);
        const bool begins = button.state == SDL_PRESSED && Rect{{}, stage().designSize()}.contains(point);
        // A press that is under way ends on release, even outside the frame, and also if a second
        // press comes without a release between. A press on the black bars sends nothing.
        if (std::exchange(pressed_, begins)) send(TouchInput{TouchEvent::ended, point});
        if (begins) send(TouchInput{TouchEvent::began, point});
    }

    /// The wheel scrolls what a drag under the pointer would, the way that the system's settings turn it.
    void handleWheel(const SDL_MouseWheelEvent& wheel, const InputSink& send) {
        const Vec2 point = toDesign(wheel.mouseX, wheel.mouseY);
        if (!Rect{{}, stage().designSize()}.contains(point)) return;
        const float turn = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        const Vec2 notches{wheel.preciseX * turn, wheel.preciseY * turn};
        if (notches != Vec2{}) send(WheelInput{point, notches});
    }

    /// The mouse is measured in the window's points, which on a dense screen are larger than its pixels.
    Vec2 toDesign(int x, int y) const {
        PixelSize points;
        SDL_GetWindowSize(window_.get(), &points.width, &points.height);
        const Size design = stage().designSize();
        const Viewport shown = Viewport::fitting(design, points);
        // The half aims at the middle of a point, and y is turned over because SDL counts from the
        // top and the design from the bottom. With a design of 400 by 800 in a window of 400 by
        // 1000, the frame starts 100 up, so a mouse y of 899 gives 1000 - 899 - 0.5 - 100 = 0.5.
        return {(x + 0.5 - shown.x) / shown.size.width * design.width,
                (points.height - y - 0.5 - shown.y) / shown.size.height * design.height};
    }

    double takeElapsedSeconds() {
        const Clock::time_point now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
        // If a step is 1/60 s, a frame of 15.5 ms counts as one step, while one of 19 ms is passed
        // on as measured.
        return std::abs(seconds - stepSeconds) < jitterSeconds ? stepSeconds : seconds;
    }

    void draw(const Painter& overlay) {
        PixelSize pixels;
        // Asked for at each draw, so a resized window, or one moved to a denser screen, is fitted
        // anew.
        SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
        const Size design = stage().designSize();
        renderer_.draw(Viewport::fitting(design, pixels), design, [&](Canvas& canvas) {
            stage().draw(canvas);
            overlay(canvas);
        });
        SDL_GL_SwapWindow(window_.get());
    }

    // The order matters: the renderer asks for the GL renderer's name as it is made, so the window
    // comes before it, and members go in reverse, so its GL objects are deleted before the window
    // goes.
    Video video_{Video::Output::display};
    GlWindow window_;
    Renderer renderer_;
    Clock::time_point lastFrame_ = Clock::now();
    bool pressed_ = false;
    bool closed_ = false;
};

Window::Window(const std::string& title, Size designSize) {
    // The hints come before the screen is made, as SDL reads some of them only while starting
    // video or creating a window. This one lets the click that focuses the window also act in the
    // game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    screen_ = std::make_unique<Screen>(title, designSize);
}

Window::~Window() = default;

void Window::setIcon(const Image& icon) {
    if (const Surface surface = surfaceOver(icon)) SDL_SetWindowIcon(screen_->window(), surface.get());
}

bool Window::runFrame(Runtime& runtime) {
    return screen_->runFrame(runtime);
}

bool Window::runModalFrame(const InputSink& take, const Painter& overlay) {
    return screen_->runModalFrame(take, overlay);
}

}  // namespace engine
