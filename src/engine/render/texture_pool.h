#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <unordered_map>

#include "engine/gfx/texture.h"

namespace engine {

/// The GL copies of the textures drawn lately.
class TexturePool {
public:
    /// Beyond `budget` bytes, the textures that have waited longest go: first those not drawn lately, the least
    /// favoured of them first, and then the others, again the least favoured first; those of the present frame never
    /// do.
    explicit TexturePool(std::size_t budget) : budget_(budget) {}
    ~TexturePool();
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;

    struct InUse {
        GLuint name = 0;
        /// Every pixel has full alpha.
        bool opaque = false;
    };

    /// The up-to-date copy, good until the frame ends.
    InUse use(const Texture& texture);
    /// Whether it holds a copy, whole or in the making, which then counts as used in this frame.
    bool keep(const Texture& texture);
    bool holds(const Texture& texture) const { return copies_.contains(&texture); }
    bool holdsWhole(const Texture& texture) const;
    /// Whether a copy that it holds has this name.
    bool holds(GLuint name) const;
    /// Makes a copy ahead of the frame that draws it, `rows` rows of pixels a call, from where the last call left off,
    /// so that no frame copies a large texture whole; true once the copy is whole. The first call only starts the
    /// copy. A frame that draws the texture first finishes it.
    bool prepare(const Texture& texture, int rows);
    /// How much a coming scene needs each texture: 0 not at all, and more the more.
    void favour(std::function<int(const Texture&)> favour) { favour_ = std::move(favour); }
    /// Whether a copy of this texture, which it does not hold, would fit without letting go of one drawn lately or
    /// favoured as much or more.
    bool hasRoomFor(const Texture& texture) const;
    /// A texture drawn within this many frames, since the scene on stage first showed, is still in use.
    static constexpr long framesDrawnLately = 60;
    /// From this frame on another scene shows.
    void sceneChanged() { sceneFirstFrame_ = frame_; }
    /// The textures that `use` had to decode in this frame, or wait for, each of which held it up. Copying pixels
    /// decoded ahead costs little, and textures that are drawn into cannot be decoded ahead: neither counts.
    int madeWhileDrawing() const { return madeWhileDrawing_; }
    /// Lets go of the textures that no longer exist or are long unused.
    void endFrame();
    std::size_t bytes() const { return bytes_; }
    /// For a context that is gone: forgets the copies without deleting them, so that each is uploaded again.
    void abandon() {
        copies_.clear();
        bytes_ = 0;
    }

private:
    struct Copy {
        std::weak_ptr<const Texture> original;
        GLuint name = 0;
        std::size_t bytes = 0;
        std::size_t patches = 0;
        long lastFrame = 0;
        bool opaque = false;
        /// The pixels still to be copied, from row `rowsDone` on; empty once the copy is whole.
        Image pending;
        int rowsDone = 0;
    };
    // The weak pointer in each copy keeps its key's address from being used again.
    using Copies = std::unordered_map<const Texture*, Copy>;

    Copy begin(const Texture& texture);
    /// True once the copy is whole.
    bool fill(Copy& copy, int rows);
    void makeRoomFor(std::size_t bytes);
    Copies::iterator release(Copies::iterator copy);

    Copies copies_;
    int favourOf(const Copy& copy) const;
    bool drawnLately(const Copy& copy) const {
        return copy.lastFrame >= sceneFirstFrame_ && frame_ - copy.lastFrame <= framesDrawnLately;
    }

    std::function<int(const Texture&)> favour_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
    long sceneFirstFrame_ = 0;
    int madeWhileDrawing_ = 0;
};

}  // namespace engine
