/*
 * Lists the cells that each lantern blast reaches, with a distance for each. Nearly all the shapes
 * come from one helper that walks columns and drops cells outside the grid; the callers then
 * filter or reorder its list. The order of a list is part of its result, so a change to a sweep's
 * direction shows in what the caller receives.
 */
#include "board/lanterns/areas.h"

#include <algorithm>

namespace {

constexpr int lastColumn = boardColumns - 1;
constexpr int columnHeight = 6;
constexpr int sweptHalfHeight = 3;

/// Adds the columns from `from` to `to`, in either direction, each from `above` rows over `row` to `below` under it.
template <class Distance>
void addColumns(BlastArea& area, int from, int to, int row, int above, int below, Distance distance) {
    // The direction follows from the ends, and both ends are included: 5 to 3 gives 5, 4, 3.
    // Reversed ends are therefore never an empty range.
    const int step = to < from ? -1 : 1;
    for (int column = from; column != to + step; column += step) {
        for (Cell cell{row - above, column}; cell.row <= row + below; ++cell.row) {
            if (cell.inGrid()) area.push_back({cell, distance(cell)});
        }
    }
}

auto distanceFrom(Cell origin) {
    return [origin](Cell cell) { return cell.distanceTo(origin); };
}

auto columnsFrom(int origin) {
    return [origin](Cell cell) { return static_cast<float>(std::abs(cell.column - origin)); };
}

/// The columns to the right of the centre, and then those from the centre to the left.
template <class Distance>
BlastArea outward(Cell centre, int above, int below, Distance distance) {
    BlastArea area;
    // Runs to boardColumns, one past the last column, and relies on inGrid() to drop the extra.
    // Ending at lastColumn would make a centre in that column sweep backwards and add its own
    // column twice.
    addColumns(area, centre.column + 1, boardColumns, centre.row, above, below, distance);
    addColumns(area, centre.column, 0, centre.row, above, below, distance);
    return area;
}

}  // namespace

BlastArea ringsArea(const BoardGeometry& geometry, Cell centre) {
    BlastArea area;
    const auto ringOf = [&](Cell cell) {
        // The extra 1 keeps a touching neighbour in ring 1: a distance of two radii divides to
        // just under 1 and rounds up to 1. The centre gets 0 and is erased below.
        return std::ceil(geometry.centre(cell).distanceTo(geometry.centre(centre)) / (2 * Measure::bubbleRadius + 1));
    };
    addColumns(area, centre.column - 2, centre.column + 2, centre.row, 2, 2, ringOf);
    std::erase_if(area, [](const Reach& reach) { return reach.distance == 0 || reach.distance > 2; });
    for (Reach& reach : area) {
        const engine::Vec2 way = geometry.centre(reach.cell) - geometry.centre(centre);
        // With x before y, the angle is 0 along positive y and 90 along positive x.
        reach.angle = std::round(engine::toDegrees(std::atan2(way.x, way.y)));
    }
    return area;
}

BlastArea lineArea(const BoardGeometry& geometry, Cell centre) {
    BlastArea area;
    // Both sweeps start at the centre, so its cell is listed twice. The right end comes from the
    // geometry, since it depends on the row.
    for (const int end : {geometry.columnsIn(centre.row) - 1, 0}) {
        addColumns(area, centre.column, end, centre.row, 0, 0, distanceFrom(centre));
    }
    return area;
}

BlastArea stretchArea(Cell centre) {
    BlastArea area;
    // From column 5 this lists 5, 4, 3, 2 and then 5, 6, 7, 8, with the centre in both halves.
    for (const int reach : {-3, 3}) {
        addColumns(area, centre.column, centre.column + reach, centre.row, 0, 0, distanceFrom(centre));
    }
    return area;
}

BlastArea sparkleArea(const BoardGeometry& geometry, Cell centre) {
    BlastArea area;
    // A centre in row 0 is left out, though its neighbours still count.
    if (centre.row > 0) area.push_back({centre});
    for (const Cell cell : geometry.neighbours(centre, NeighbourOrder::straightFirst)) {
        // For a centre in column 0, a neighbour in the row above counts only if it is in column 0
        // too.
        const bool upperDiagonalAtWall = centre.column == 0 && cell.row < centre.row && cell.column != 0;
        if (cell.inGrid() && !upperDiagonalAtWall) area.push_back({cell});
    }
    return area;
}

BlastArea columnArea(Cell foot) {
    BlastArea area;
    addColumns(area, foot.column, foot.column, foot.row, columnHeight, 0, distanceFrom(foot));
    // The helper goes from top to bottom; reversed, the list starts at the foot. A foot in row 10
    // gives rows 10 up to 4.
    std::ranges::reverse(area);
    return area;
}

BlastArea wideColumnArea(Cell foot) {
    BlastArea area;
    addColumns(area, foot.column - 1, foot.column + 1, foot.row, columnHeight, 0, distanceFrom(foot));
    // Replaces the column by column order with the order of the cells themselves.
    std::ranges::sort(area, {}, &Reach::cell);
    return area;
}

BlastArea thickLineArea(Cell centre) {
    BlastArea area = outward(centre, 2, 2, distanceFrom(centre));
    std::erase_if(area, [&](const Reach& reach) {
        // The outermost rows keep three columns: around column 5 they are 4, 5 and 6.
        return std::abs(reach.cell.row - centre.row) == 2 && std::abs(reach.cell.column - centre.column) > 1;
    });
    return area;
}

BlastArea bandArea(Cell centre, int halfHeight) {
    BlastArea area = outward(centre, halfHeight, halfHeight, distanceFrom(centre));
    // Moves the centre column and those left of it to the front; being stable, it keeps the
    // outward order on both sides.
    std::stable_partition(area.begin(), area.end(),
                          [&](const Reach& reach) { return reach.cell.column <= centre.column; });
    return area;
}

BlastArea bandFromLeftArea(int row) {
    BlastArea area;
    // The distance counts columns only, so the seven cells of a column share one value. The band
    // from the right measures from a single cell instead, so its outer rows lie further off.
    addColumns(area, 0, lastColumn, row, sweptHalfHeight, sweptHalfHeight, columnsFrom(0));
    return area;
}

BlastArea bandFromRightArea(int row) {
    BlastArea area;
    addColumns(area, lastColumn, 0, row, sweptHalfHeight, sweptHalfHeight, distanceFrom({row, lastColumn}));
    return area;
}

BlastArea tenRowArea(Cell centre) {
    // Five rows above, the centre's own and four below: a centre in row 12 covers rows 7 to 16.
    return outward(centre, 5, 4, columnsFrom(centre.column));
}
