#pragma once

#include <vector>

#include "bake/art/library.h"

namespace bake {

/// The pixels kept free around each picture on a page.
constexpr int pageMargin = 2;

struct Placement {
    const Picture* picture;
    int x;
    int y;
};

/// One texture of a sheet.
struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

/// Lays pictures out on as few pages as will hold them. Only their sizes count, so redrawing one moves nothing.
std::vector<Page> pack(std::vector<const Picture*> pictures);

}  // namespace bake
