/*
 * Draws the pictures that match a pattern into one PNG, in rows with captions. The layout is
 * computed first, at smaller and smaller zooms until it fits the wanted height, and the final
 * cells then give the size of the bitmap. After that each cell is drawn on its own, in parallel,
 * from the SVG that the composer makes.
 */
#include "bake/art/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "bake/art/bitmap.h"
#include "bake/art/composer.h"
#include "bake/frame/parallel.h"

namespace bake {
namespace {

constexpr int sheetWidth = 1600;
constexpr double wantedHeight = 1000;
constexpr double largestZoom = 3;
// In pixels, for a drawn picture. It goes before the zoom, so a larger picture is shrunk even at
// zoom 1.
constexpr int longestSide = 640;
constexpr int narrowestCell = 96;
constexpr int captionHeight = 20;
constexpr int gap = 8;

struct Cell {
    const Picture* picture;
    PixelRect area;
    PixelRect caption;
};

std::vector<Cell> layOut(const std::vector<const Picture*>& pictures, double zoom) {
    std::vector<Cell> cells;
    int x = gap, y = gap, bottom = 0;
    for (const Picture* picture : pictures) {
        // At zoom 3, a picture of 100 by 50 becomes 300 by 150, but one of 320 by 160 is held to
        // twice its size, 640 by 320.
        const double scale = std::min(zoom, longestSide / std::max(picture->width, picture->height));
        const int width = static_cast<int>(std::ceil(picture->width * scale));
        const int height = static_cast<int>(std::ceil(picture->height * scale));
        const int cellWidth = std::max(width, narrowestCell);
        // A new row starts below the lowest cell so far, gap included. The first cell fits in any
        // case, as cells are far narrower than the sheet.
        if (x + cellWidth > sheetWidth) std::tie(x, y) = std::pair(gap, bottom);
        cells.push_back(
            {picture, {x + (cellWidth - width) / 2, y, width, height}, {x, y + height, cellWidth, captionHeight}});
        bottom = std::max(bottom, y + height + captionHeight + gap);
        x += cellWidth + gap;
    }
    return cells;
}

int heightOf(const std::vector<Cell>& cells) {
    int height = 0;
    for (const Cell& cell : cells) height = std::max(height, cell.caption.y + captionHeight + gap);
    return height;
}

// There is no viewBox, so lengths are pixels of the area drawn to and percentages are shares of
// it.
std::string svgOf(const std::string& content) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>" + content + "</svg>";
}

std::string backdrop(const std::string& colour) {
    return svgOf("<rect width='100%' height='100%' fill='" + colour + "'/>");
}

std::string caption(const std::string& name) {
    return svgOf("<text x='50%' y='14' text-anchor='middle' font-family='Dosis' font-size='13' fill='#fff'>" + name +
                 "</text>");
}

}  // namespace

std::string contactSheet(const Path& content, const std::string& pattern) {
    const ArtLibrary library(content);
    const std::regex wanted(pattern);
    std::vector<const Picture*> pictures;
    for (const Picture& picture : library.pictures()) {
        const Path path = picture.drawing.place().file.lexically_relative(content / "art") / picture.name;
        if (std::regex_search(path.string(), wanted)) pictures.push_back(&picture);
    }
    if (pictures.empty()) throw Error({content / "art"}, "no picture matches '" + pattern + "'");

    // Steps of 0.25 are exact in binary, so the zoom stops at exactly 1. There the sheet may be
    // higher than wanted.
    double zoom = largestZoom;
    while (zoom > 1 && heightOf(layOut(pictures, zoom)) > wantedHeight) zoom -= 0.25;
    const std::vector<Cell> cells = layOut(pictures, zoom);

    Bitmap sheet(sheetWidth, heightOf(cells));
    sheet.drawSvg(backdrop("#4a3a8f"), sheet.whole());
    // The jobs write to one bitmap without a lock, which relies on layOut() giving areas that
    // don't overlap.
    inParallel(cells.size(), [&](size_t index) {
        const Cell& cell = cells[index];
        // A lighter ground shows the bounds of the picture, so it has to be drawn before it.
        sheet.drawSvg(backdrop("#6a5cab"), cell.area);
        sheet.drawSvg(composeSvg(library, *cell.picture), cell.area);
        sheet.drawSvg(caption(cell.picture->name), cell.caption);
    });
    return sheet.encode("png");
}

}  // namespace bake
