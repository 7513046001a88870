/*
 * Packs pictures into square pages with stb_rect_pack. `pack` calls `fill` for one page after
 * another, until no picture is left.
 */
#include "bake/art/packing.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

constexpr int smallestSide = 256;
constexpr int largestSide = 2048;

/// As many of the pictures as fit into a square, cut off below the lowest.
Page fill(const std::vector<const Picture*>& pictures, int side) {
    std::vector<stbrp_rect> rects;
    for (const Picture* picture : pictures) {
        // A picture 100 pixels wide takes 104, and its placement below skips the first margin
        // again.
        rects.push_back({.w = picture->pixelWidth() + 2 * pageMargin, .h = picture->pixelHeight() + 2 * pageMargin});
    }
    // With a node for each column, stb has no need to round widths up.
    std::vector<stbrp_node> skyline(side);
    stbrp_context context;
    stbrp_init_target(&context, side, side, skyline.data(), side);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Page page{side};
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!rects[i].was_packed) continue;
        page.placements.push_back({pictures[i], rects[i].x + pageMargin, rects[i].y + pageMargin});
        page.height = std::max(page.height, rects[i].y + rects[i].h);
    }
    return page;
}

}  // namespace

std::vector<Page> pack(std::vector<const Picture*> pictures) {
    std::vector<Page> pages;
    while (!pictures.empty()) {
        Page page;
        // Tries 256, 512, 1024 and 2048 until all fit. If even the last is too small, it keeps
        // what fitted and the rest go to the next page. Each picture must fit on an empty page
        // with its margins, or the outer loop would not end.
        for (int side = smallestSide; side <= largestSide && page.placements.size() < pictures.size(); side *= 2) {
            page = fill(pictures, side);
        }
        for (const Placement& placement : page.placements) std::erase(pictures, placement.picture);
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace bake
