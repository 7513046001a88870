/*
 * Finds the best angle for a shot. An `Aimer` works out once where a shot at each of many evenly
 * spaced angles lands. `best` then puts a worth on each landing cell, by trying the shot on a copy
 * of the field and adding up what bursts, falls or is touched, and weighs each angle together with
 * its neighbours. `seenPartOf` prepares a field that holds only what can be known from the screen.
 */
#include "levels/aim.h"

#include <algorithm>
#include <map>

#include "board/rules/groups.h"
#include "board/rules/trajectory.h"

namespace levels {
namespace {

constexpr float degreesApart = 0.75f;
/// How much the neighbouring angles count: a shot through a narrow gap is worth less than a safe one.
constexpr std::array spread{0.1, 0.23, 0.34, 0.23, 0.1};

// In bubbles.
constexpr double pandaWorth = 12;
constexpr double twoShotsWorth = 9;
constexpr double ruin = -500;

// Index 0 is `-widestAim` and each index adds 0.75 degrees, so index 4 is 3 degrees further on.
float degreesAt(size_t index) {
    return static_cast<float>(index) * degreesApart - widestAim;
}

// Measured in bubble diameters, so a limit of 1.1 takes in cells one diameter away and 2.1 those
// two away.
float apart(const Field& field, Cell one, Cell other) {
    return field.geometry().centre(one).distanceTo(field.geometry().centre(other)) / (2 * Measure::bubbleRadius);
}

double worthOfBurst(Piece piece) {
    if (piece.sub == BubbleType::panda) return pandaWorth;
    switch (roleOf(piece)) {
        case Role::goodCover: return twoShotsWorth;
        case Role::badCover: return -twoShotsWorth;
        case Role::item:
        case Role::key: return 6;
        case Role::skull: return ruin;
        default: return piece.sub == BubbleType::floater ? 5 : 0;
    }
}

double worthOfFall(Piece piece) {
    return piece.sub == BubbleType::panda ? pandaWorth : roleOf(piece) == Role::plain ? 0 : 2;
}

/// What landing beside a bubble sets off.
double worthOfTouching(Piece piece) {
    switch (roleOf(piece)) {
        case Role::skull: return ruin;
        case Role::darkGreen: return -3;
        case Role::lantern: return 14;
        case Role::leaf: return 7;
        case Role::cloud: return 5;
        case Role::fog: return 4;
        case Role::stone: return 2.5;
        default: return 0;
    }
}

bool inBlast(const Field& field, Cell centre, Cell cell, BubbleType lantern) {
    switch (lantern) {
        case BubbleType::blueShot: return cell.row == centre.row;
        case BubbleType::greenShot:
            // Rows are numbered downwards: from row 10 this takes in rows 4 to 10, less than 45 to
            // either side.
            return cell.row <= centre.row && cell.row >= centre.row - 6 &&
                   std::abs(field.geometry().centre(cell).x - field.geometry().centre(centre).x) < 45;
        case BubbleType::redShot: return apart(field, centre, cell) < 2.1f;
        default: return apart(field, centre, cell) < 1.1f;
    }
}

}  // namespace

engine::Vec2 directionOf(float degrees) {
    return {std::sin(engine::toRadians(degrees)), std::cos(engine::toRadians(degrees))};
}

Field seenPartOf(const Field& field, float highestSeen) {
    const BoardGeometry& whole = field.geometry();
    const int skipped = std::max(static_cast<int>((whole.ceilingLine() - highestSeen) / Measure::rowHeight), 0);
    // Rows are renumbered from the first one kept, so an odd number skipped swaps which rows are
    // shifted: with 3 skipped, old row 3 becomes row 0. The top moves down by as much, and each
    // bubble keeps its place.
    Field seen({whole.oddRowsShifted != (skipped % 2 == 1), whole.top - skipped * Measure::rowHeight});
    for (const Cell cell : field.occupied()) {
        if (cell.row >= skipped) seen.set({cell.row - skipped, cell.column}, field.at(cell));
    }
    const std::vector<Cell> cells = seen.occupied();
    for (const Cell fog : cells) {
        const BubbleType kind = seen.at(fog).kind;
        if (kind != BubbleType::fog && kind != BubbleType::wideFog) continue;
        for (const Cell cell : cells) {
            const bool hidden = apart(seen, fog, cell) < (kind == BubbleType::fog ? 1.1f : 2.1f);
            // Under fog a plain colour turns to glass, so that its colour can't steer the aim;
            // other pieces stay known.
            if (hidden && isPlainColour(seen.at(cell).kind)) seen.set(cell, {BubbleType::glass});
        }
    }
    return seen;
}

Aimer::Aimer(Field seen) : field_(std::move(seen)) {
    for (const Cell cell : field_.occupied()) {
        if (field_.at(cell).sub == BubbleType::panda) pandas_.push_back(field_.geometry().centre(cell));
    }
    // The number of landings so far is the index of the next angle, so `landings_[i]` belongs to
    // `degreesAt(i)`.
    while (degreesAt(landings_.size()) <= widestAim) {
        landings_.push_back(landingCell(field_, directionOf(degreesAt(landings_.size()))));
    }
}

double Aimer::inTheWay(Cell cell) const {
    const engine::Vec2 place = field_.geometry().centre(cell);
    double most = pandas_.empty() ? 0.6 : 0;
    for (const engine::Vec2 panda : pandas_) {
        const engine::Vec2 way = Measure::launcher - panda, off = place - panda;
        // `along` is 0 at the panda and 1 at the launcher. A cell on the line halfway gives 1 - 0
        // - 0.25 = 0.75, and one 85 from the panda, square to the line, gives 1 - 0.5 = 0.5.
        const float along = std::max((off.x * way.x + off.y * way.y) / (way.length() * way.length()), 0.0f);
        most = std::max(most, 1.0 - off.distanceTo(way * along) / 170 - along / 2);
    }
    return most;
}

Aim Aimer::best(BubbleType shot) const {
    std::map<Cell, double> worths;
    for (const Cell cell : landings_) {
        if (worths.contains(cell)) continue;
        worths[cell] = isPlainColour(shot) ? worthOfLanding(cell, shot) : worthOfBlast(cell, shot);
    }
    Aim best{0, 2 * ruin};
    // The five weights add up to 1, with the middle angle as the aim: landings worth 0, 0, 10, 0,
    // 0 give 3.4. The two angles at either end serve only as neighbours.
    for (size_t first = 0; first + spread.size() <= landings_.size(); ++first) {
        Aim aim{degreesAt(first + spread.size() / 2)};
        for (size_t i = 0; i < spread.size(); ++i) aim.worth += spread[i] * worths[landings_[first + i]];
        aim.worth -= std::abs(aim.degrees) / 400;  // Of two equal shots, the more direct.
        if (aim.worth > best.worth) best = aim;
    }
    return best;
}

double Aimer::worthOfLanding(Cell cell, BubbleType shot) const {
    double worth = 0;
    for (const Cell neighbour : field_.geometry().neighbours(cell)) worth += worthOfTouching(field_.at(neighbour));

    Field after = field_;
    after.set(cell, {shot});
    const std::vector<Cell> group = sameColourGroup(after, cell, shot);
    if (std::ssize(group) >= smallestBurst) return worth + worthOfRemoving(after, group);

    // No burst: make a pair where one is wanted, or else leave the bubble where it does no harm.
    const double sinking = cell.row > field_.lowestRow() ? 0.5 : 0;
    if (group.size() == 1) return worth - sinking - 3 * inTheWay(cell);
    // The shot is taken out again, so that the third counts only its partner and what would fall
    // with it.
    after.set(cell, {});
    return worth - sinking + worthOfRemoving(after, {group[0] == cell ? group[1] : group[0]}) / 3;
}

double Aimer::worthOfBlast(Cell cell, BubbleType lantern) const {
    std::vector<Cell> hit = field_.occupied();
    std::erase_if(hit, [&](Cell other) {
        const Piece piece = field_.at(other);
        // A skull within three diameters counts as hit even outside the blast, which keeps a
        // margin around it.
        const bool nearSkull = piece.kind == BubbleType::skull && apart(field_, cell, other) < 3;
        return !nearSkull && (!inBlast(field_, cell, other, lantern) || hasTrait(piece, Trait::unbreakable));
    });
    return worthOfRemoving(field_, hit);
}

double Aimer::worthOfRemoving(Field field, const std::vector<Cell>& cells) const {
    // From 0.4 for a bubble out of the way to 2 for one right in it; with no panda, 1.36
    // everywhere.
    const auto bubbleWorth = [this](Cell cell) { return 0.4 + 1.6 * inTheWay(cell); };
    double worth = 0;
    for (const Cell cell : cells) {
        // This asks `field_` and not `field`: the shot itself is only in the latter, so it earns
        // nothing as a bubble.
        worth += worthOfBurst(field.at(cell)) + (field_.holds(cell) ? bubbleWorth(cell) : 0);
        field.set(cell, {});
        for (const Cell neighbour : field.geometry().neighbours(cell)) {
            const Role role = roleOf(field.at(neighbour));
            if (role == Role::diamond || role == Role::grass || role == Role::giftBag) worth += 0.7;
        }
    }
    // Worked out once all the cells are gone, since a bubble may hang from several of them.
    const CellTable<bool> held = heldCells(field);
    for (const Cell cell : field.occupied()) worth += held[cell] ? 0 : worthOfFall(field.at(cell)) + bubbleWorth(cell);
    return worth;
}

}  // namespace levels
