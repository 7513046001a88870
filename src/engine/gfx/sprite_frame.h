#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/canvas.h"

namespace engine {

/// The borders of a stretchable frame, which keep their size.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A picture: a whole texture, or part of a sheet.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// Its place in the texture, 0 to 1; the origin is the top-left corner.
    Rect uv{{0, 0}, {1, 1}};
    /// In design units.
    Size size;
    Insets insets;
    /// The part of the picture that `uv` holds, as shares of its size; the rest is clear and was trimmed away.
    Rect inked{{0, 0}, {1, 1}};

    /// Where that part lies when the frame is drawn over `area`.
    Rect inkedPart(const Rect& area) const;
};

using Frame = std::shared_ptr<const SpriteFrame>;

/// Draws a frame over `area`, keeping the size of its borders. Only the part inside `visible` is drawn.
void drawFrame(const DrawContext& context, const SpriteFrame& frame, const Rect& area, const Rect& visible);
inline void drawFrame(const DrawContext& context, const SpriteFrame& frame, const Rect& area) {
    drawFrame(context, frame, area, area);
}

/// A flip-book of frames.
struct FrameAnimation {
    std::vector<Frame> frames;
    float secondsPerFrame = 0;

    float seconds() const { return secondsPerFrame * static_cast<float>(frames.size()); }
    FrameAnimation reversed() const { return {{frames.rbegin(), frames.rend()}, secondsPerFrame}; }
};

}  // namespace engine
