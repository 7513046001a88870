#pragma once

#include <array>

// The farm's plan: five production lines of buildings, each of which owns one production slot.

/// In the order of an order's needs.
enum class Product { honey, milk, wool, eggs };
inline constexpr std::array allProducts{Product::honey, Product::milk, Product::wool, Product::eggs};

/// Cattle and sheep live on a pasture.
enum class LineKind { pasture, flowers, chickens };

struct FarmLine {
    int firstBuilding;
    int buildings;
    LineKind kind;
    Product product;
};

inline constexpr std::array<FarmLine, 5> farmLines{{
    {0, 4, LineKind::pasture, Product::milk},
    {4, 5, LineKind::flowers, Product::honey},
    {9, 5, LineKind::chickens, Product::eggs},
    {14, 5, LineKind::flowers, Product::honey},
    {19, 4, LineKind::pasture, Product::wool},
}};
inline constexpr int farmBuildings = 23;
/// A flower is built this many times; an animal once.
inline constexpr int flowerSteps = 6;

/// Where a building and its slot are.
struct Plot {
    int line = 0;
    int slot = 0;

    static constexpr Plot of(int building) {
        int line = static_cast<int>(farmLines.size()) - 1;
        while (line > 0 && building < Plot{line}.building()) --line;
        return {line, building - Plot{line}.building()};
    }

    constexpr const FarmLine& plan() const { return farmLines.at(static_cast<std::size_t>(line)); }
    constexpr LineKind kind() const { return plan().kind; }
    constexpr int building() const { return plan().firstBuilding + slot; }
    /// As the layout's names count.
    constexpr int number() const { return slot + 1; }
};
