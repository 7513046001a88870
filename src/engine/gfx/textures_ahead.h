#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/texture.h"

namespace engine {

/// The textures that a coming scene will draw first. The renderer makes them ready a slice a frame, so that the frame
/// that first draws them neither decodes nor uploads: a few are decoded at once on other threads, and each frame
/// copies a band of one whose pixels have come. Without a renderer nothing is decoded, and nothing is held but the
/// list.
class TexturesAhead {
public:
    /// Decodes under way at once: a large sheet takes a tenth of a second, and phones have several cores too.
    static constexpr std::size_t decodesAtOnce = 3;
    /// Pixels copied to the renderer in a frame: 4 MiB, a quarter of the largest sheet.
    static constexpr std::size_t bytesASlice = std::size_t{4} << 20;
    /// Pixels of the list, from its end, that are kept decoded while the renderer has no room for them, so that the
    /// frame that draws them only copies them: enough for the loading screen, which comes first in every change.
    static constexpr std::size_t bytesKeptDecoded = std::size_t{32} << 20;

    /// Takes the place of the textures that still wait. Those being decoded are finished and taken in all the same,
    /// so that no decoded image is left behind; the renderer's budget holds them as any other.
    void prepare(std::vector<std::shared_ptr<Texture>> textures);
    /// Nothing waits, nothing is being decoded and nothing is half copied.
    bool done() const { return waiting_.empty() && underWay_.empty() && !copying_; }
    /// How much the coming change needs it: 0 when it is not on the latest list, else more the later it comes there,
    /// since the textures of the transition come last and are drawn first. The renderer lets go of these last.
    int favour(const Texture& texture) const;

    /// What the renderer does for a slice.
    struct Renderer {
        /// Whether it holds a copy, whole or in the making, which then counts as drawn in this frame.
        std::function<bool(const Texture&)> keep;
        /// The same, without counting it as drawn.
        std::function<bool(const Texture&)> holds;
        /// Copies that many more rows of pixels, or only starts the copy if there is none; true once it is whole.
        std::function<bool(const Texture&, int rows)> upload;
        /// Whether it lacks a copy that would fit without letting go of one drawn lately or needed as much.
        std::function<bool(const Texture&)> hasRoomFor;
    };
    /// For the renderer, once a frame.
    void slice(const Renderer& renderer);

private:
    void startDecodes(const Renderer& renderer);
    /// Those on the list that had to make room for a scene's own textures come back once there is room; until then
    /// the most needed of them wait decoded.
    void bringBack(const Renderer& renderer);

    std::deque<std::shared_ptr<Texture>> waiting_;
    std::vector<std::shared_ptr<Texture>> underWay_;
    std::shared_ptr<Texture> copying_;
    std::vector<std::weak_ptr<Texture>> wanted_;
};

TexturesAhead& texturesAhead();

}  // namespace engine
