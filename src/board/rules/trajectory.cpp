/*
 * Steps a shot across the field to find where it stops and what its aim guide shows. landingCell
 * and guidePath both move a Trajectory from the launcher and turn it at the walls before the next
 * step, so one direction takes both through the same points. shotStops ends the flight and
 * snapCell picks the cell, which can then be given to guidePath as `landing` to choose the bubbles
 * that end the dots.
 */
#include "board/rules/trajectory.h"

#include <algorithm>
#include <limits>

using engine::Vec2;

namespace {

constexpr float wallMargin = 24;
constexpr double widestAim = 0.9;
constexpr float sideSpread = 0.5F;
// Less than the 60 units between the centres of touching bubbles, so a shot can slip past bubbles
// that it would only graze.
constexpr double contactDistance = 48;

constexpr int snapWindow = 4;
/// Not the width of a bubble; the window is wide enough for that not to matter.
constexpr float snapColumnWidth = 62;

constexpr std::size_t mostDots = 90;
constexpr float highestDot = 1400;
constexpr float dotClearance = 60;
constexpr float ceilingClearance = 15;
constexpr std::size_t dotsPastWall = 3;

/// How many whole rows the point lies below the top of the board.
int rowsDown(const Field& field, Vec2 point) {
    return static_cast<int>((field.geometry().top - point.y) / Measure::rowHeight);
}

std::vector<Vec2> obstaclesOfGuide(const Field& field, std::optional<Cell> landing) {
    std::vector<Vec2> centres;
    const auto add = [&](const auto& cells) {
        for (const Cell cell : cells)
            if (field.blocks(cell)) centres.push_back(field.geometry().centre(cell));
    };
    // dotClearance is wider than contactDistance, so without this limit to the landing cell's
    // neighbours a bubble that the shot passes at 55 units would cut the guide short.
    landing ? add(field.geometry().neighbours(*landing)) : add(field.occupied());
    return centres;
}

}  // namespace

bool Trajectory::bounce() {
    // The position is not moved back inside the margin, so the direction must be tested too;
    // otherwise the next call could turn the shot into the wall again.
    const bool intoLeft = position.x < wallMargin && direction.x < 0;
    const bool intoRight = position.x > Measure::fieldWidth - wallMargin && direction.x > 0;
    if (intoLeft || intoRight) direction.x = -direction.x;
    return intoLeft || intoRight;
}

std::optional<Vec2> aimDirection(Vec2 point) {
    const Vec2 direction = (point - Measure::launcher).normalized();
    // An accepted direction has a y of at least about 0.43, so the shot climbs 10 units or more
    // with each step.
    if (std::abs(static_cast<double>(direction.x)) > widestAim || direction.y <= 0) return std::nullopt;
    return direction;
}

Vec2 leftOf(Vec2 direction) {
    return {direction.x - sideSpread, direction.y};
}

Vec2 rightOf(Vec2 direction) {
    return {direction.x + sideSpread, direction.y};
}

bool inContact(Vec2 one, Vec2 other) {
    const double across = one.x - other.x, up = one.y - other.y;
    return across * across + up * up < contactDistance * contactDistance;
}

bool shotStops(const Field& field, Vec2 point) {
    if (point.y >= field.geometry().ceilingLine()) return true;
    // The column ignores the row's shift, which the margin of the loops below makes up for. They
    // need no clamping, as blocks() is false outside the grid.
    const Cell near{rowsDown(field, point), static_cast<int>(point.x / (2 * Measure::bubbleRadius))};
    for (int row = near.row - 1; row <= near.row + 1; ++row)
        for (int column = near.column - 2; column <= near.column + 1; ++column)
            if (field.blocks({row, column}) && inContact(point, field.geometry().centre({row, column}))) return true;
    return false;
}

Cell snapCell(const Field& field, Vec2 point) {
    const int down = rowsDown(field, point);
    const int across =
        static_cast<int>((point.x - Measure::bubbleRadius * static_cast<float>(down % 2)) / snapColumnWidth);
    // Starts one row and one column before the estimate, which is only rough; the distances to the
    // true centres decide.
    const Cell first{std::max(down - 1, 0), std::max(across - 1, 0)};

    Cell best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int row = first.row; row < std::min(first.row + snapWindow, boardRows); ++row) {
        const int columns = row == 0 ? boardColumns : field.geometry().columnsIn(row);
        for (int column = first.column; column < std::min(first.column + snapWindow, columns); ++column) {
            const float distance = point.distanceTo(field.geometry().centre({row, column}));
            if (field.blocks({row, column}) || distance >= bestDistance) continue;
            best = {row, column};
            bestDistance = distance;
        }
    }
    return best;
}

Cell landingCell(const Field& field, Vec2 direction) {
    Trajectory shot{Measure::launcher, direction};
    do {
        shot.bounce();
        shot.advance();
    } while (!shotStops(field, shot.position));
    return snapCell(field, shot.position);
}

GuidePath guidePath(const Field& field, Vec2 direction, std::optional<Cell> landing, AtWall atWall) {
    const float ceiling = field.geometry().ceilingLine();
    const std::vector<Vec2> obstacles = obstaclesOfGuide(field, landing);
    const auto arrived = [&](Vec2 point) {
        return std::ranges::any_of(obstacles, [&](Vec2 centre) {
            return point.distanceTo(centre) <= dotClearance || point.y >= ceiling - ceilingClearance;
        });
    };

    GuidePath path;
    std::size_t limit = mostDots;
    Trajectory ray{Measure::launcher, direction};
    for (ray.advance(); ray.position.y < ceiling; path.dots.push_back(ray.position)) {
        // A dot is added before it is tested, so the path includes the point that ends it. The
        // point after the very first step gets no dot and is not tested against the obstacles.
        if (ray.position.y >= highestDot || (!path.dots.empty() && arrived(ray.position))) return path;
        if (ray.bounce()) {
            path.bounces.push_back(ray.position);
            if (atWall == AtWall::stop) return path;
            // A bounce at 10 dots sets the limit to 13, and the minimum keeps a second bounce from
            // extending it.
            if (atWall == AtWall::endSoon) limit = std::min(limit, path.dots.size() + dotsPastWall);
        }
        if (path.dots.size() >= limit) return path;
        ray.advance();
    }
    path.reachesCeiling = true;
    return path;
}
