/*
 * Prices, sells and puts on garments, and keeps the result in the player's save: a bought flag for
 * each garment and a worn number for each category. The table of facts supplies the garment counts
 * and the save keys that the other functions use. Callers buy first and wear afterwards, since buy
 * does not put a garment on and wear does not check that it is owned.
 */
#include "home/wardrobe/closet.h"

#include "core/player/keys.h"

namespace {

// Rows stand in the order of Category, whose numbers start at 1: factsOf takes row 0 for jacket
// and row 4 for skirt.
constexpr std::array<CategoryFacts, allCategories.size()> facts{{
    {8, "jacket_buy_%d", "up_full_", "under_ui_btn_clothes_", "change cloth/up1"},
    {9, "hair_buy_%d", "hair_full_", "under_ui_btn_hair_", "hair"},
    {8, "shorts_buy_%d", "down_full_", "under_ui_btn_pants_", "change cloth/down1"},
    {10, "boots_buy_%d", "shoes_full_", "under_ui_btn_shoes_", "change cloth/shoes1"},
    {8, "skirt_buy_%d", "skirt_full_", "under_ui_btn_set_", "change cloth/skirt1"},
}};
constexpr BoolKey neverDressed{"bFirstCloth", true};
constexpr int coinsPerNumber = 50, pandasPerNumber = 40;

auto boughtKey(Garment garment) {
    return BoolKeys{factsOf(garment.category).boughtKey}(garment.number);
}

IntKey wornKey(Category category) {
    return {factsOf(category).wornKey};
}

}  // namespace

const CategoryFacts& factsOf(Category category) {
    return facts.at(static_cast<std::size_t>(category) - 1);
}

int Garment::price(Currency currency) const {
    // Jacket 3 costs 3 * 50 = 150 coins or 3 * 40 = 120 pandas.
    return number * (currency == Currency::coins ? coinsPerNumber : pandasPerNumber);
}

bool Garment::owned() const {
    return boughtKey(*this).get();
}

bool Garment::buy(Currency currency) const {
    const IntKey purse = currency == Currency::coins ? Key::coins : Key::wardrobePandas;
    if (purse.get() < price(currency)) return false;
    saveTogether([&] {
        purse.add(-price(currency));
        boughtKey(*this).set(true);
    });
    return true;
}

void Garment::wear() const {
    wornKey(category).set(number);
    // With jacket 3, shorts 2 and skirt 4 saved, wearing jacket 5 sets the skirt to 0, and shorts
    // 2 show again.
    if (category == Category::jacket || category == Category::shorts) wornKey(Category::skirt).set(0);
}

int wornIn(Category category) {
    return wornKey(category).get();
}

void grantStartingOutfit() {
    saveTogether([] {
        const bool first = neverDressed.take();
        for (const Category category : {Category::jacket, Category::hair, Category::shorts, Category::boots}) {
            const Garment garment{category, 1};
            boughtKey(garment).set(true);
            if (first) garment.wear();
        }
    });
}
