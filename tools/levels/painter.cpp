/*
 * Gives the bubbles of an outline their patch numbers and colours. paint() has Patches cut the
 * draft, areas with a wished colour first, and then goes through the patches in that order, giving
 * each the cheapest colour of a limited palette. Twins are put into a patch together, which keeps
 * the two halves of a symmetric motif alike.
 */
#include "levels/painter.h"

#include <algorithm>
#include <map>

namespace levels {
namespace {

using Palette = std::vector<BubbleType>;

enum class Texture { clumps, slants, counterSlants, bricks, blocks, count };

/// The distance from the left wall in half bubbles; in a symmetric motif, from the nearer wall.
int across(const Draft& draft, Cell cell) {
    // Both twins take the value of the earlier one, so the tiles mirror. Column 3 gives 6, or 7 in
    // a shifted row.
    const Cell left = std::min(cell, draft.twin(cell));
    return 2 * left.column + draft.geometry.isShifted(left.row);
}

/// Touching woven cells that lie in the same tile may share a patch.
std::pair<int, int> tileOf(Texture texture, int row, int x, int size) {
    // Keeps x - row from going below zero, where division rounds towards zero and the tiles on
    // either side would merge.
    constexpr int positive = 2 * boardRows;
    switch (texture) {
        // One row down moves a slant by half a bubble, so x + row stays the same along it.
        case Texture::slants: return {(x + row) / (size > 4 ? 4 : 2), 0};
        case Texture::counterSlants: return {(x - row + positive) / (size > 4 ? 4 : 2), 0};
        // At a size of 3, bricks are 6 half bubbles wide and odd rows are moved by 3, half a
        // brick.
        case Texture::bricks: return {row, (x + row % 2 * size) / (2 * std::min(size, 4))};
        case Texture::blocks: return {row / 2, (x + row / 2 % 2 * 2) / (size > 4 ? 6 : 4)};
        default: return {};
    }
}

BubbleType wishedColour(const Draft& draft, Cell cell) {
    const auto& wishes = draft.pieces[draft[cell].piece]->wishedColours;
    const size_t area = draft[cell].area - 'a';
    return area < wishes.size() ? wishes[area] : BubbleType::none;
}

class Patches {
public:
    Patches(Draft& draft, int size, engine::Random& random) : draft_(draft), size_(size), random_(random) {
        const auto anyTexture = [&] { return static_cast<Texture>(random.below(static_cast<int>(Texture::count))); };
        const Texture theme = anyTexture();
        // About two pieces in three follow the theme; the others draw again and may still get it.
        for (size_t i = 0; i < draft.pieces.size(); ++i) textures_.push_back(random.below(3) ? theme : anyTexture());
    }

    /// The cells of each patch; first the areas of the pictures, which stay whole.
    std::vector<std::vector<Cell>> cut() {
        for (const Cell cell : draft_.cells()) {
            if (wishedColour(draft_, cell) != BubbleType::none) addToArea(cell);
        }
        for (const Cell cell : draft_.cells()) {
            if (draft_[cell].patch < 0) weaveFrom(cell);
        }
        return patches_;
    }

private:
    void add(Cell cell, int patch) {
        if (patch == static_cast<int>(patches_.size())) patches_.emplace_back();
        for (const Cell each : {cell, draft_.twin(cell)}) {
            if (draft_[each].patch >= 0) continue;
            draft_[each].patch = patch;
            patches_[patch].push_back(each);
        }
    }

    void addToArea(Cell cell) {
        const Spot& spot = draft_[cell];
        // A new area gets the next free number, and add() opens the patch when it meets that
        // number. Later cells of the area find it in areas_, whether they touch or not.
        add(cell, areas_.try_emplace({spot.piece, spot.area}, patches_.size()).first->second);
    }

    bool sameTile(Cell one, Cell other) const {
        if (draft_[one].area != draft_[other].area) return false;
        if (draft_[one].area != Spot::woven) return draft_[one].piece == draft_[other].piece;
        // The texture of the first cell's piece counts for both, so a woven patch can run on into
        // the next piece.
        const Texture texture = textures_[draft_[one].piece];
        const auto tile = [&](Cell cell) { return tileOf(texture, cell.row, across(draft_, cell), size_); };
        return tile(one) == tile(other);
    }

    void weaveFrom(Cell start) {
        const int largest = draft_[start].area == Spot::woven ? size_ : size_ + 2;
        std::vector<Cell> grown{start};
        for (size_t next = 0; next < grown.size(); ++next) {
            for (const Cell cell : draft_.filledAround(grown[next])) {
                // Twins are kept out because add() brings them in: a size of 4 can make a patch of
                // 8.
                const bool free = draft_[cell].patch < 0 && std::ranges::count(grown, cell) == 0 &&
                                  std::ranges::count(grown, draft_.twin(cell)) == 0;
                if (free && sameTile(start, cell) && std::ssize(grown) < largest) grown.push_back(cell);
            }
        }
        const int patch = grown.size() == 1 ? patchBeside(start) : static_cast<int>(patches_.size());
        for (const Cell cell : grown) add(cell, patch);
    }

    /// A bubble that would be alone joins a neighbour.
    int patchBeside(Cell cell) {
        std::vector<Cell> around = draft_.filledAround(cell);
        std::erase_if(around, [&](Cell other) { return draft_[other].patch < 0; });
        return around.empty() ? static_cast<int>(patches_.size()) : draft_[pick(around, random_)].patch;
    }

    Draft& draft_;
    int size_;
    engine::Random& random_;
    std::vector<Texture> textures_;
    std::map<std::pair<int, char>, int> areas_;
    std::vector<std::vector<Cell>> patches_;
};

/// The colours that the pictures wish for, lowest first; then mostly those that charge lanterns.
Palette choosePalette(const Draft& draft, int count, engine::Random& random) {
    Palette ranked;
    // From the last piece up, so when count runs short the wishes of the lower pieces win.
    for (auto piece = draft.pieces.rbegin(); piece != draft.pieces.rend(); ++piece) {
        std::ranges::copy((*piece)->wishedColours, std::back_inserter(ranked));
    }
    Palette others(plainColours.begin(), plainColours.end());
    // The first four are in twice, which makes them likelier to come early in the shuffle. The
    // loop below drops repeats.
    others.insert(others.end(), plainColours.begin(), plainColours.begin() + 4);
    shuffle(others, random);
    ranked.insert(ranked.end(), others.begin(), others.end());

    Palette palette;
    for (const BubbleType colour : ranked) {
        if (std::ssize(palette) < count && std::ranges::count(palette, colour) == 0) palette.push_back(colour);
    }
    return palette;
}

}  // namespace

void paint(Draft& draft, int colours, int patchSize, engine::Random& random) {
    const Palette palette = choosePalette(draft, colours, random);
    std::map<BubbleType, double> recentUse;
    for (const std::vector<Cell>& patch : Patches(draft, patchSize, random).cut()) {
        std::map<BubbleType, double> cost = recentUse;
        for (const BubbleType colour : palette) cost[colour] += random.fraction();
        for (const Cell cell : patch) {
            // Each touch costs 20, which outweighs recent use: that stays below 15, since 0.8 x 15
            // + 3 is 15 again.
            for (const Cell neighbour : draft.filledAround(cell)) cost[draft[neighbour].codes.code] += 20;
        }
        // Outweighs nearly 50 touches. A wish outside the palette changes nothing, as only palette
        // colours are compared.
        cost[wishedColour(draft, patch.front())] -= 1000;

        const BubbleType colour = std::ranges::min(palette, {}, [&](BubbleType each) { return cost[each]; });
        for (const Cell cell : patch) draft[cell].codes.code = colour;
        // A colour just used costs 3 extra for the next patch, then 2.4, then 1.92.
        for (auto& [each, use] : recentUse) use *= 0.8;
        recentUse[colour] += 3;
    }
}

}  // namespace levels
