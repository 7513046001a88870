/*
 * Keeps GL copies of textures within a byte budget, keyed by the texture's address. A copy starts
 * as blank storage with its decoded pixels pending, and is filled either in bands by `prepare` or
 * at one go by `use`, which also adds later patches. Each use stamps the copy with the frame
 * counter, and that stamp decides both what makes room for new copies and what `endFrame` drops.
 * `endFrame` must run once a frame, as it moves the counter on.
 */
#include "engine/render/texture_pool.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

// 18,000 frames, which is five minutes at 60 frames a second.
constexpr long longUnusedFrames = 5 * 60 * 60;

}  // namespace

TexturePool::~TexturePool() {
    while (!copies_.empty()) release(copies_.begin());
}

TexturePool::InUse TexturePool::use(const Texture& texture) {
    auto found = copies_.find(&texture);
    if (found == copies_.end()) {
        if (texture.hasReader() && !texture.readyAhead()) ++madeWhileDrawing_;
        found = copies_.emplace(&texture, begin(texture)).first;
    }
    Copy& copy = found->second;
    // Whatever rows `prepare` has not reached are copied now, since the caller draws from this
    // name at once.
    if (!copy.pending.empty()) fill(copy, copy.pending.size.height);
    copy.lastFrame = frame_;
    // The count of patches already copied persists, so a texture that went from 3 patches to 5
    // uploads just the last two.
    for (; copy.patches < texture.patches().size(); ++copy.patches) {
        const auto& [x, y, image] = texture.patches()[copy.patches];
        glBindTexture(GL_TEXTURE_2D, copy.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.size.width, image.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    // Patches may bring transparent pixels.
    return {copy.name, copy.opaque && copy.patches == 0};
}

bool TexturePool::keep(const Texture& texture) {
    const auto found = copies_.find(&texture);
    if (found == copies_.end()) return false;
    found->second.lastFrame = frame_;
    return true;
}

bool TexturePool::holdsWhole(const Texture& texture) const {
    const auto found = copies_.find(&texture);
    return found != copies_.end() && found->second.pending.empty();
}

bool TexturePool::holds(GLuint name) const {
    return std::ranges::any_of(copies_, [name](const auto& entry) { return entry.second.name == name; });
}

bool TexturePool::prepare(const Texture& texture, int rows) {
    if (!keep(texture)) {
        // Making a copy clears all of its memory, which costs as much as filling it: the rows wait for the next call.
        copies_.emplace(&texture, begin(texture)).first->second.lastFrame = frame_;
        return false;
    }
    Copy& copy = copies_.at(&texture);
    return copy.pending.empty() || fill(copy, rows);
}

void TexturePool::endFrame() {
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        // A copy whose texture is gone has to go as well: its weak pointer holds the key's address
        // only as long as the entry exists.
        const bool idle = copy->second.original.expired() || frame_ - copy->second.lastFrame > longUnusedFrames;
        copy = idle ? release(copy) : std::next(copy);
    }
    ++frame_;
    madeWhileDrawing_ = 0;
}

TexturePool::Copy TexturePool::begin(const Texture& texture) {
    Copy copy{.original = texture.shared_from_this(), .bytes = texture.size().count() * sizeof(Pixel), .opaque = true};
    // Room is made before the new copy is in the map, so it can't be chosen to go itself.
    makeRoomFor(copy.bytes);
    bytes_ += copy.bytes;

    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.size().width, texture.size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    copy.pending = texture.decode();
    return copy;
}

bool TexturePool::fill(Copy& copy, int rows) {
    const PixelSize size = copy.pending.size;
    // The last band may be short: 100 rows at 40 a call go as 40, 40 and 20, and the third call
    // returns true.
    rows = std::clamp(rows, 1, size.height - copy.rowsDone);
    const auto first = copy.pending.pixels.begin() + static_cast<std::ptrdiff_t>(copy.rowsDone) * size.width;
    const auto end = first + static_cast<std::ptrdiff_t>(rows) * size.width;
    // Opacity is gathered band by band, and one pixel below full alpha settles it for good. It is
    // final only when the copy is whole.
    copy.opaque = copy.opaque && std::all_of(first, end, [](Pixel pixel) { return pixel.a == 255; });
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, copy.rowsDone, size.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, &*first);
    copy.rowsDone += rows;
    if (copy.rowsDone < size.height) return false;
    copy.pending = {};
    return true;
}

void TexturePool::makeRoomFor(std::size_t bytes) {
    const auto rank = [this](const auto& entry) {
        // Those drawn lately go after the others; among each, those that the coming change needs go last. So at a
        // change of scene the textures of the scene that has just left make room for those of the one that comes,
        // however lately either was drawn or made ready.
        const Copy& copy = entry.second;
        return std::tuple{copy.lastFrame == frame_, drawnLately(copy), favourOf(copy), copy.lastFrame};
    };
    while (!copies_.empty() && bytes_ + bytes > budget_) {
        const auto next = std::ranges::min_element(copies_, {}, rank);
        // Copies of this frame rank last, so meeting one as the minimum means that no others are
        // left. The budget is then exceeded rather than a texture lost that a waiting draw call
        // may name.
        if (next->second.lastFrame == frame_) return;
        release(next);
    }
}

bool TexturePool::hasRoomFor(const Texture& texture) const {
    if (holds(texture)) return false;
    const int favour = favour_ ? favour_(texture) : 0;
    std::size_t spare = 0;
    for (const auto& [original, copy] : copies_) {
        if (!drawnLately(copy) && favourOf(copy) < favour) spare += copy.bytes;
    }
    // With a budget of 96 MiB, 90 held and 10 of those spare, a texture of 16 just fits: 90 - 10 +
    // 16 = 96.
    return bytes_ - spare + texture.size().count() * sizeof(Pixel) <= budget_;
}

int TexturePool::favourOf(const Copy& copy) const {
    const auto original = copy.original.lock();
    return original && favour_ ? favour_(*original) : 0;
}

TexturePool::Copies::iterator TexturePool::release(Copies::iterator copy) {
    glDeleteTextures(1, &copy->second.name);
    bytes_ -= copy->second.bytes;
    return copies_.erase(copy);
}

}  // namespace engine
