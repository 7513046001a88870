#include "engine/render/texture_pool.h"

#include <algorithm>

namespace engine {
namespace {

constexpr long longUnusedFrames = 5 * 60 * 60;

}  // namespace

TexturePool::~TexturePool() {
    while (!copies_.empty()) release(copies_.begin());
}

TexturePool::InUse TexturePool::use(const Texture& texture) {
    auto found = copies_.find(&texture);
    if (found == copies_.end()) {
        found = copies_.emplace(&texture, upload(texture)).first;
        ++madeWhileDrawing_;
    }
    Copy& copy = found->second;
    copy.lastFrame = frame_;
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

void TexturePool::prepare(const Texture& texture) {
    if (!keep(texture)) copies_.emplace(&texture, upload(texture)).first->second.lastFrame = frame_;
}

void TexturePool::endFrame() {
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        const bool idle = copy->second.original.expired() || frame_ - copy->second.lastFrame > longUnusedFrames;
        copy = idle ? release(copy) : std::next(copy);
    }
    ++frame_;
    madeWhileDrawing_ = 0;
}

TexturePool::Copy TexturePool::upload(const Texture& texture) {
    Copy copy{.original = texture.shared_from_this(), .bytes = texture.size().count() * sizeof(Pixel)};
    makeRoomFor(copy.bytes);
    bytes_ += copy.bytes;

    glGenTextures(1, &copy.name);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const Image image = texture.decode();
    copy.opaque = std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == 255; });
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.size().width, texture.size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return copy;
}

void TexturePool::makeRoomFor(std::size_t bytes) {
    while (!copies_.empty() && bytes_ + bytes > budget_) {
        const auto oldest = std::ranges::min_element(copies_, {}, [](auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame_) return;
        release(oldest);
    }
}

TexturePool::Copies::iterator TexturePool::release(Copies::iterator copy) {
    glDeleteTextures(1, &copy->second.name);
    bytes_ -= copy->second.bytes;
    return copies_.erase(copy);
}

}  // namespace engine
