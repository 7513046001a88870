/*
 * Reads the declared size of PNG and JPEG bytes, decodes them with SDL_image into tightly packed
 * premultiplied RGBA, and writes PNG files. Decoding starts only after the declared size has
 * passed the limits, and a PNG must also reach its closing chunk. A failure on that path ends in
 * an empty image.
 */
#include "engine/gfx/image.h"

#include <SDL_image.h>

#include <bit>
#include <span>

#include "engine/gfx/surface.h"

namespace engine {
namespace {

/// The signature, and the start of the header chunk that always follows it.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr std::string_view jpegStart = "\xFF\xD8";
constexpr std::uint32_t longestSide = 1 << 15;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // Going through unsigned char keeps bytes from 0x80 up from being sign-extended. The bytes 01
    // 40 give 1 * 256 + 64 = 320.
    for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
    return value;
}

std::optional<PixelSize> plausible(std::uint32_t width, std::uint32_t height) {
    // Checked while still unsigned, so a huge declared value can't turn negative in the conversion
    // to int.
    if (width == 0 || height == 0 || width > longestSide || height > longestSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> pngSize(std::string_view header) {
    return header.size() >= 8 ? plausible(bigEndian(header, 0, 4), bigEndian(header, 4, 4)) : std::nullopt;
}

/// Walks the segments (marker, length, data) to the frame header: baseline, extended or progressive.
std::optional<PixelSize> jpegSize(std::string_view segments) {
    constexpr std::uint32_t firstFrameMarker = 0xFFC0, lastFrameMarker = 0xFFC2, firstTableMarker = 0xFFDB;
    constexpr std::uint32_t huffmanMarker = 0xFFC4, lastMarker = 0xFFFE;
    constexpr std::size_t frameHeaderLength = 9;
    // A segment's length counts its own two bytes but not the marker, hence the added 2: length 16
    // at offset 0 puts the next segment at 18. Even a length of 0 moves on, so the walk ends.
    for (std::size_t at = 0; at + frameHeaderLength <= segments.size(); at += 2 + bigEndian(segments, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(segments, at, 2);
        if (marker >= firstFrameMarker && marker <= lastFrameMarker) {
            // Marker, length and one precision byte come first, then the height at 5 and the width
            // at 7.
            return plausible(bigEndian(segments, at + 7, 2), bigEndian(segments, at + 5, 2));
        }
        // The Huffman table's marker lies below the other tables' and is let through by name.
        // Start of scan, 0xFFDA, stops the walk, because compressed data follows it.
        if (marker != huffmanMarker && (marker < firstTableMarker || marker > lastMarker)) break;
    }
    return std::nullopt;
}

/// Whether the chunks (length, name, data, checksum) follow each other up to the closing one. The decoder doesn't
/// notice the end of a file, and can go round for ever on what it read last.
bool pngIsWhole(std::string_view file) {
    constexpr std::size_t signatureLength = 8, chunkFraming = 12;
    // A length that points past the end stops the loop, so a chunk that was cut short counts as
    // not whole.
    for (std::size_t at = signatureLength; at + chunkFraming <= file.size();
         at += chunkFraming + bigEndian(file, at, 4)) {
        if (file.substr(at + 4, 4) == "IEND") return true;
    }
    return false;
}

Surface decodeSurface(std::string_view file) {
    if (file.starts_with(pngStart) && !pngIsWhole(file)) return nullptr;
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    Surface decoded(file.starts_with(pngStart) ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    // RGBA32 means the byte order r, g, b, a on any platform, which is what lets rows be read as
    // `Pixel`.
    return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void premultiply(std::span<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255 || std::bit_cast<std::uint32_t>(pixel) == 0) continue;
        // Alpha is set to 255 first, so that fading yields the alpha itself and not its square: r
        // 200 with a 128 becomes r 100 with a 128.
        pixel = Pixel{pixel.r, pixel.g, pixel.b, 255}.faded(pixel.a);
    }
}

}  // namespace

std::optional<PixelSize> declaredSize(std::string_view file) {
    if (file.starts_with(pngStart)) return pngSize(file.substr(pngStart.size()));
    if (file.starts_with(jpegStart)) return jpegSize(file.substr(jpegStart.size()));
    return std::nullopt;
}

Image decodeImage(std::string_view file) {
    const Surface surface = declaredSize(file) ? decodeSurface(file) : nullptr;
    if (!surface) return {};

    Image image;
    image.size = {surface->w, surface->h};
    image.pixels.reserve(image.size.count());
    // Rows are copied singly because the pitch may exceed the width in bytes; the wide `y` keeps
    // the offset from overflowing an int.
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        const std::span row(reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch),
                            surface->w);
        premultiply(row);
        image.pixels.insert(image.pixels.end(), row.begin(), row.end());
    }
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const Surface surface = surfaceOver(image);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace engine
