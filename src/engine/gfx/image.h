#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    std::size_t count() const { return static_cast<std::size_t>(width) * height; }
    bool operator==(const PixelSize&) const = default;
};

/// The colour is already multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Pixel faded(std::uint8_t alpha) const {
        const auto times = [alpha](int value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
        return {times(r), times(g), times(b), times(a)};
    }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Image {
    PixelSize size;
    std::vector<Pixel> pixels;

    Image() = default;
    /// Transparent.
    explicit Image(PixelSize extent) : size(extent), pixels(extent.count()) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    bool empty() const { return pixels.empty(); }
};

/// The size that a PNG or JPEG file declares, read without decoding it; nothing for any other bytes.
std::optional<PixelSize> declaredSize(std::string_view file);

/// Empty unless `file` holds a sound PNG or JPEG.
Image decodeImage(std::string_view file);

/// For opaque images. False when the file can't be written.
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine
