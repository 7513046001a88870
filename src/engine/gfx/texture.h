#pragma once

#include <chrono>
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
    /// Called on this thread, makes the work that decodes the texture on another.
    using Reader = std::function<Source()>;

    /// Pixels to copy over part of the texture.
    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    Texture(PixelSize size, Source source, Reader reader = {})
        : size_(size), source_(std::move(source)), reader_(std::move(reader)) {}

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
    /// Decodes on another thread once more, for a renderer that has let go of its copy; false when the texture has
    /// no reader. Nothing new starts while a decode is under way.
    bool decodeAgainAhead() const {
        if (!reader_) return false;
        if (!ahead_.valid()) ahead_ = std::async(std::launch::async, reader_());
        return true;
    }
    bool decodingAhead() const { return ahead_.valid(); }
    /// Whether it can be decoded ahead at all: textures that are drawn into, such as glyph pages, cannot.
    bool hasReader() const { return static_cast<bool>(reader_); }
    /// Whether an image decoded elsewhere waits, so that `decode` would not wait.
    bool readyAhead() const {
        return ahead_.valid() && ahead_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    /// For a texture that is filled bit by bit.
    void add(Patch patch) { patches_.push_back(std::move(patch)); }
    const std::vector<Patch>& patches() const { return patches_; }

private:
    PixelSize size_;
    Source source_;
    Reader reader_;
    std::vector<Patch> patches_;
    mutable std::future<Image> ahead_;
    mutable bool decoded_ = false;
};

}  // namespace engine
