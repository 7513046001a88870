#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels as premultiplied 0xAARRGGBB, row by row from the top.
class Bitmap {
public:
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    /// The pixels as they lie in memory, and back.
    std::string bytes() const;
    static Bitmap fromBytes(int width, int height, const std::string& bytes);

    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    PixelRect whole() const { return {0, 0, width_, height_}; }
    /// The box around all that shows, with a clear pixel around it where there is room, for filtering to fade into.
    PixelRect visiblePart() const;

    /// Draws a document, fitted into `area`, over what is there.
    void drawSvg(const std::string& svg, const PixelRect& area);
    /// Copies `source` to (x, y), and repeats its edge for `margin` pixels around it.
    void paste(const Bitmap& source, int x, int y, int margin);

    /// The file, for "png" or "jpg".
    std::string encode(const std::string& format) const;

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace bake
