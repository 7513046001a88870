#pragma once

#include <functional>
#include <memory>

#include "engine/gfx/canvas.h"
#include "engine/gfx/image.h"

namespace engine {

/// The pixels that the design frame is stretched over, from the bottom-left corner of the target.
struct Viewport {
    int x = 0;
    int y = 0;
    PixelSize size;

    /// The largest part of `target` that has the shape of `designSize`, in its middle.
    static Viewport fitting(Size designSize, PixelSize target);
};

struct FrameStats {
    int drawCalls = 0;
    std::size_t textureBytes = 0;
    /// Textures that the frame had to decode, or wait for, as they were not decoded ahead.
    int texturesMade = 0;
    /// Processor time spent putting the quads, which wait until then, into draw calls.
    double arrangingMs = 0;
};

/// When pictures that are drawn small get four samples a pixel, so that they are not jagged. Unlike mipmaps that takes
/// no memory, but a renderer that runs on the processor has no time for it.
enum class Smoothing { onGraphicsCards, always };

/// How freely quads of different pictures share a draw call. A graphics card pays for each draw call; a renderer on
/// the processor pays for every picture of a call at every pixel of it, so there calls end sooner. The second kind
/// batches as a graphics card would wherever it runs, to count the draw calls that one would make.
enum class Batching { forThisRenderer, asOnGraphicsCards };

/// What draws a frame.
using Painter = std::function<void(Canvas&)>;

/// Draws with OpenGL ES 2. The context that is current when it is made must stay so until `loseContext`, and have a
/// stencil buffer.
class Renderer {
public:
    static constexpr std::size_t defaultTextureBudget = std::size_t{96} << 20;

    explicit Renderer(std::size_t textureBudget = defaultTextureBudget);
    ~Renderer();

    void setSmoothing(Smoothing smoothing);
    void setBatching(Batching batching);
    /// Clears the whole target to black and draws a frame.
    FrameStats draw(const Viewport& viewport, Size designSize, const Painter& paint);
    /// The context went away, and all that was made in it: lets go of that without deleting anything. The next frame
    /// makes it again in the context that is current then, and uploads each texture again from its source.
    void loseContext();

private:
    class GlCanvas;

    std::size_t textureBudget_;
    Smoothing smoothing_ = Smoothing::onGraphicsCards;
    Batching batching_ = Batching::forThisRenderer;
    std::unique_ptr<GlCanvas> canvas_;  // None from a lost context to the next frame.
};

}  // namespace engine
