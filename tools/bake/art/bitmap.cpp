/*
 * Holds the pixels of a picture and passes them to the C libraries that draw and encode. Drawing
 * goes straight into the bitmap's own memory through a cairo surface, while encoding first makes a
 * copy with the channels that the image format takes. Errors of these libraries become exceptions,
 * and their objects are released through own().
 */
#include "bake/art/bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

// Ties an object of a C library to its release function, so that it is freed on an exception too.
template <class T, class Release>
auto own(T* object, Release release) {
    return std::unique_ptr<T, Release>(object, release);
}

// Takes over the error. The exception copies the message before the error is freed.
void throwIfSet(GError* error) {
    if (error) throw std::runtime_error(own(error, g_error_free)->message);
}

/// Red, green, blue and, if wanted, alpha, not premultiplied.
std::vector<guchar> straightChannels(const std::vector<uint32_t>& pixels, bool withAlpha) {
    const size_t step = withAlpha ? 4 : 3;
    std::vector<guchar> channels(pixels.size() * step);
    guchar* out = channels.data();
    for (const uint32_t pixel : pixels) {
        // Clear pixels are skipped, which avoids a division by 0 and leaves their channels at 0.
        if (const uint32_t alpha = pixel >> 24) {
            // Divides by alpha with rounding: red 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
            // 128. The limit of 255 catches a channel larger than its alpha.
            for (int i = 0; i < 3; ++i)
                out[i] = std::min(255u, ((pixel >> (16 - 8 * i) & 255) * 255 + alpha / 2) / alpha);
            if (withAlpha) out[3] = alpha;
        }
        out += step;
    }
    return channels;
}

}  // namespace

// In the byte order of the machine and without the size, which the caller of fromBytes() has to
// know.
std::string Bitmap::bytes() const {
    return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(uint32_t)};
}

Bitmap Bitmap::fromBytes(int width, int height, const std::string& bytes) {
    Bitmap bitmap(width, height);
    if (bytes.size() != bitmap.pixels_.size() * sizeof(uint32_t)) throw std::runtime_error("damaged intermediate file");
    std::memcpy(bitmap.pixels_.data(), bytes.data(), bytes.size());
    return bitmap;
}

PixelRect Bitmap::visiblePart() const {
    // The right and bottom bounds are exclusive. A lone pixel at (5, 5) gives left 4 and right 7,
    // so a box 3 wide with the clear pixel on both sides.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + 2);
            bottom = y + 2;
        }
    }
    // One visible pixel makes this at least 2, so 0 means that nothing shows. The box is then a
    // single pixel instead of an empty one.
    if (right == 0) return {0, 0, 1, 1};
    left = std::max(left, 0);
    top = std::max(top, 0);
    return {left, top, std::min(right, width_) - left, std::min(bottom, height_) - top};
}

void Bitmap::drawSvg(const std::string& svg, const PixelRect& area) {
    GError* error = nullptr;
    const auto document =
        own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    throwIfSet(error);
    // The surface begins at the corner of the area but steps by whole rows of the bitmap, so it
    // writes only inside the area. The area has to lie within the bitmap.
    auto* corner = reinterpret_cast<unsigned char*>(&pixels_[static_cast<size_t>(area.y) * width_ + area.x]);
    const auto surface =
        own(cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_ARGB32, area.width, area.height, width_ * 4),
            cairo_surface_destroy);
    const auto context = own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(area.width), static_cast<double>(area.height)};
    rsvg_handle_render_document(document.get(), context.get(), &viewport, &error);
    throwIfSet(error);
    cairo_surface_flush(surface.get());
}

// Replaces what is there, without blending. The target needs room for the margin on all sides, as
// no bounds are checked.
void Bitmap::paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height_ + margin; ++row) {
        for (int column = -margin; column < source.width_ + margin; ++column) {
            pixels_[static_cast<size_t>(y + row) * width_ + x + column] =
                source.at(std::clamp(column, 0, source.width_ - 1), std::clamp(row, 0, source.height_ - 1));
        }
    }
}

std::string Bitmap::encode(const std::string& format) const {
    const bool png = format == "png";
    // The image below refers to this memory without copying it, so it has to outlive the image.
    const std::vector<guchar> channels = straightChannels(pixels_, png);
    const auto image = own(gdk_pixbuf_new_from_data(channels.data(), GDK_COLORSPACE_RGB, png, 8, width_, height_,
                                                    width_ * (png ? 4 : 3), nullptr, nullptr),
                           g_object_unref);
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(image.get(), &buffer, &size, png ? "png" : "jpeg", &error,
                              png ? "compression" : "quality", png ? "3" : "92", nullptr);
    throwIfSet(error);
    return {own(buffer, g_free).get(), size};
}

}  // namespace bake
