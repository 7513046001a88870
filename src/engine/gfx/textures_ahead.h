#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine {

/// The textures that a coming scene will draw first. The renderer makes them ready a slice a frame, so that the frame
/// that first draws them neither decodes nor uploads: each frame it starts decoding one on another thread, and takes
/// in one whose pixels have come. Without a renderer nothing is decoded, and nothing is held but the list.
class TexturesAhead {
public:
    /// Takes the place of the textures that still wait. Those being decoded are finished and taken in all the same,
    /// so that no decoded image is left behind; the renderer's budget holds them as any other.
    void prepare(std::vector<std::shared_ptr<Texture>> textures);
    /// Nothing waits and nothing is being decoded.
    bool done() const { return waiting_.empty() && underWay_.empty(); }

    /// What the renderer does for a slice.
    struct Renderer {
        /// Whether it holds a copy, which then counts as drawn in this frame.
        std::function<bool(const Texture&)> keep;
        /// Makes its copy.
        std::function<void(const Texture&)> upload;
    };
    /// For the renderer, once a frame.
    void slice(const Renderer& renderer);

private:
    std::deque<std::shared_ptr<Texture>> waiting_;
    std::vector<std::shared_ptr<Texture>> underWay_;
};

TexturesAhead& texturesAhead();

}  // namespace engine
