#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/gfx/image.h"

namespace engine {

/// Pixels to draw from. Only a renderer asks for them, when it first draws the texture and again after it has let go
/// of its copy, so a picture that is never drawn is never decoded. Always made with `std::make_shared`.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Source = std::function<Image()>;

    /// Pixels to copy over part of the texture.
    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    Texture(PixelSize size, Source source) : size_(size), source_(std::move(source)) {}

    PixelSize size() const { return size_; }
    /// The source's image without the patches; transparent if the source fails.
    Image decode() const {
        decoded_ = true;
        if (ahead_.valid()) {
            if (Image image = ahead_.get(); image.size == size_) return image;
        }
        Image image = source_();
        return image.size == size_ ? std::move(image) : Image(size_);
    }
    /// Runs `work`, which must be safe on another thread, there, so that the first `decode` finds its image ready.
    void decodeAhead(std::function<Image()> work) {
        if (!decodedOrUnderWay()) ahead_ = std::async(std::launch::async, std::move(work));
    }
    bool decodedOrUnderWay() const { return decoded_ || ahead_.valid(); }

    /// For a texture that is filled bit by bit.
    void add(Patch patch) { patches_.push_back(std::move(patch)); }
    const std::vector<Patch>& patches() const { return patches_; }

private:
    PixelSize size_;
    Source source_;
    std::vector<Patch> patches_;
    mutable std::future<Image> ahead_;
    mutable bool decoded_ = false;
};

}  // namespace engine
