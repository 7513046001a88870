/*
 * Decides by level index and bag kind what a gift bag turns into. A fixed table gives each bag a
 * string of outcomes; drawGift picks a half if there is a bar, then one letter, and translates
 * that into a piece. The two queries read the same table without drawing, so they leave the random
 * sequence as it is. Apart from the random source that the caller passes in, nothing here keeps
 * state.
 */
#include "board/kinds/gift_bag_rule.h"

#include <algorithm>
#include <string_view>

namespace {

using enum BubbleType;

/// What each of the four bags may hold, a letter for each outcome of equal chance; "|" parts two halves of equal
/// chance. 6 to 9: that lantern. i: an item for one of the level's lanterns. B, R, Y: an item of that colour. c: a good
/// cover.
struct LevelGifts {
    int level;
    // Indexed by the bag's distance from firstGiftBag, so the four bag kinds must follow one
    // another in the enum.
    std::array<std::string_view, 4> bags;
};

// Each level has one row, and a search takes the first that fits. In "6789|i" the item has a
// chance of one half and each lantern one eighth, while in "6ic" each outcome has one third. An
// empty string is a bag that doesn't open. There may be one bar at most, with at least one letter
// on either side, because drawGift splits at the first bar and picks from the half without testing
// it.
constexpr LevelGifts gifts[] = {{230, {"6", "", "", ""}},
                                {231, {"", "", "i", ""}},
                                {232, {"78", "c", "c", "c"}},
                                {233, {"6789", "i", "i", "i"}},
                                {234, {"9", "6", "6", "6"}},
                                {235, {"6789|i", "", "", ""}},
                                {236, {"i", "", "", ""}},
                                {237, {"i", "", "", ""}},
                                {238, {"i", "c", "i", "i"}},
                                {239, {"6789", "", "", ""}},
                                {252, {"67", "", "", ""}},
                                {255, {"", "c|7", "", ""}},
                                {283, {"i", "", "", ""}},
                                {298, {"R|6", "c", "Y|c", "c"}},
                                {299, {"i|6789", "i|6789", "B", "i|6789"}},
                                {308, {"6", "i", "i", "i"}},
                                {310, {"i|c", "67", "67", "67"}},
                                {321, {"i|9", "i|9", "i|9", ""}},
                                {342, {"6789", "89", "679", ""}},
                                {359, {"", "69", "69", ""}},
                                {369, {"7", "69", "", "67"}},
                                {380, {"i|89", "89", "8", "i|9"}},
                                {386, {"i|9", "89", "i|9", ""}},
                                {394, {"689", "689", "69", ""}},
                                {419, {"69", "i", "679", ""}},
                                {425, {"", "689", "67", "68"}},
                                {430, {"6ic", "9|c", "7|c", "6ic"}},
                                {447, {"678", "678", "678", ""}},
                                {451, {"678", "68", "", ""}},
                                {477, {"67", "68", "9", ""}},
                                {498, {"67", "6|i", "6|i", "67"}},
                                {501, {"69", "", "", ""}},
                                {510, {"68", "68", "69", "69"}},
                                {520, {"68", "68", "", ""}},
                                {546, {"68", "678", "69", ""}},
                                {550, {"68", "", "", ""}},
                                {554, {"69", "6", "68", ""}},
                                {559, {"7", "6", "67", ""}},
                                {565, {"678", "679", "679", ""}},
                                {575, {"679", "69", "689", ""}},
                                {581, {"69", "i", "9", ""}},
                                {592, {"6789", "679", "67", ""}},
                                {597, {"68", "78", "67", ""}},
                                {598, {"678", "678", "68", ""}},
                                {602, {"69", "67", "", ""}},
                                {610, {"69", "i|69", "69", "i|69"}},
                                {639, {"789", "68", "689", "79"}},
                                {645, {"678", "", "", "69"}},
                                {647, {"67", "69", "68", ""}},
                                {659, {"689", "68", "67", "69"}},
                                {668, {"69", "7", "68", "689"}},
                                {675, {"6789", "679", "67", "68"}},
                                {678, {"678", "678", "", ""}},
                                {682, {"7", "68", "69", "89"}},
                                {683, {"68", "69", "9", "67"}},
                                {706, {"i", "6|i", "6|i", "i"}},
                                {726, {"78", "7", "6", "79"}},
                                {736, {"67", "89", "69", "68"}},
                                {773, {"69", "789", "67", "79"}},
                                {788, {"8", "7", "69", "9"}},
                                {803, {"68", "68", "", ""}},
                                {808, {"9ic", "9ic", "9ic", "9ic"}},
                                {812, {"679", "69", "9", ""}},
                                {818, {"689", "678", "69", "89"}},
                                {826, {"7", "6", "9", "8"}},
                                {835, {"68", "6", "", ""}},
                                {853, {"6", "7", "8", "9"}}};

std::string_view outcomesOf(int levelIndex, BubbleType bag) {
    const auto* row = std::ranges::find(gifts, levelIndex, &LevelGifts::level);
    // The missing row is tested first, as it can't be read, and the role test keeps the index
    // below within the four bags. Either way the result is empty, just as for a bag without
    // outcomes.
    if (row == std::end(gifts) || roleOf({bag}) != Role::giftBag) return {};
    return row->bags[number(bag) - number(firstGiftBag)];
}

// Every choice has the same chance, so a letter written twice would count double. There must be at
// least one choice.
auto pick(const auto& choices, engine::Random& random) {
    return choices[random.below(static_cast<int>(choices.size()))];
}

// Leaves only the colours whose lantern has a rate above 0. With blue at 2, yellow at 1 and the
// others at 0, blue and yellow are equally likely, since the size of a rate doesn't matter.
std::optional<Piece> drawItem(const LanternRates& rates, engine::Random& random) {
    Colours charged{red, blue, green, yellow};
    std::erase_if(charged, [&](BubbleType colour) { return rates.of(colour) <= 0; });
    if (charged.empty()) return std::nullopt;
    return Piece{pick(charged, random), item};
}

}  // namespace

// Looks only for a row, which is enough as long as each row has at least one bag that isn't empty.
bool hasGiftBags(int levelIndex) {
    return std::ranges::count(gifts, levelIndex, &LevelGifts::level) > 0;
}

// True also for a bag whose only outcome is an item, even if drawGift then yields nothing because
// no lantern can be charged.
bool giftBagOpens(int levelIndex, BubbleType bag) {
    return !outcomesOf(levelIndex, bag).empty();
}

std::optional<Piece> drawGift(int levelIndex, BubbleType bag, const LanternRates& rates, const Colours& colours,
                              engine::Random& random) {
    std::string_view outcomes = outcomesOf(levelIndex, bag);
    if (outcomes.empty()) return std::nullopt;
    // Bags with a bar use one more random number than those without. For "i|89" the first draw
    // chooses between "i" and "89", and the second picks a letter of that half, so 8 comes up in a
    // quarter of the cases.
    if (const auto bar = outcomes.find('|'); bar != std::string_view::npos)
        outcomes = random.below(2) == 0 ? outcomes.substr(0, bar) : outcomes.substr(bar + 1);
    switch (const char outcome = pick(outcomes, random)) {
        case 'i': return drawItem(rates, random);
        // The fixed colours don't look at the rates, so such an item comes even where its lantern
        // can't be charged.
        case 'B': return Piece{blue, item};
        case 'R': return Piece{red, item};
        case 'Y': return Piece{yellow, item};
        // Drawn from the colours passed in, which must not be empty here.
        case 'c': return Piece{pick(colours, random), goodCover};
        // The digit is the number of the lantern in BubbleType: '8' gives 8. A new letter needs a
        // case of its own, or it would end up here as a meaningless number.
        default: return Piece{BubbleType{outcome - '0'}};
    }
}
