#pragma once

#include <array>
#include <string_view>

// What the wardrobe sells, and what the player owns and wears of it.

/// The numbers are saved.
enum class Category { jacket = 1, hair, shorts, boots, skirt };
inline constexpr std::array allCategories{Category::jacket, Category::hair, Category::shorts, Category::boots,
                                          Category::skirt};

enum class Currency { coins, pandas };

struct Garment {
    Category category = Category::jacket;
    int number = 1;  ///< From 1, within its category.

    int price(Currency currency) const;
    bool owned() const;
    /// Pays for it if the player has enough; false otherwise.
    [[nodiscard]] bool buy(Currency currency) const;
    /// A skirt is worn in place of jacket and shorts, which are remembered; either of those takes it off again.
    void wear() const;
};

struct CategoryFacts {
    int garments;
    std::string_view boughtKey;
    std::string_view wornKey;
    std::string_view picturePrefix;
    std::string_view figureSlot;
};
const CategoryFacts& factsOf(Category category);

/// The number of the garment that is worn; 0 for no skirt.
int wornIn(Category category);
/// Gives the player the first garment of each category but the skirts, and the first time puts them on.
void grantStartingOutfit();
