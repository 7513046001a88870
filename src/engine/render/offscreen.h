#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace engine {

/// The renderer without a display. There is one at a time.
class Offscreen {
public:
    /// Throws std::runtime_error when the machine has no OpenGL ES 2.
    explicit Offscreen(std::size_t textureBudget = Renderer::defaultTextureBudget);
    ~Offscreen();

    void setSmoothing(Smoothing smoothing) { renderer_.setSmoothing(smoothing); }
    void setBatching(Batching batching) { renderer_.setBatching(batching); }
    /// Draws a frame and waits until it is done.
    FrameStats draw(Size designSize, const Painter& paint, float pixelsPerUnit = 1);
    /// The frame drawn last.
    Image picture() const;

private:
    struct Target;

    std::unique_ptr<Target> target_;
    Renderer renderer_;
};

}  // namespace engine
