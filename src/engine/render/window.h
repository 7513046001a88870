#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/runtime.h"

namespace engine {

/// The stage in a resizable window of the desktop. The picture keeps its shape; the mouse is the finger and its
/// wheel a drag of the list under it, Escape the back key and minimising the background.
class Window {
public:
    /// Opens as large as suits the display. Throws std::runtime_error, with a line for the player, when it can't.
    Window(const std::string& title, Size designSize);
    ~Window();

    void setIcon(const Image& icon);

    /// Hands the pending input to `runtime`, runs the steps that are due and draws them, or else waits a moment.
    /// False once the window is closed or the game has asked to end.
    bool runFrame(Runtime& runtime);

    using InputSink = std::function<void(const Input&)>;
    /// A frame in which the world stands still: the input goes to `take`, and `overlay` draws over the stage.
    /// False once the window is closed.
    bool runModalFrame(const InputSink& take, const Painter& overlay);

private:
    class Screen;

    std::unique_ptr<Screen> screen_;
};

}  // namespace engine
