/*
 * Decides, from plain values, which tools the bar holds, which one is free, where they stand and
 * what a tap leads to. `toolKinds` fixes the order from left to right and also which tools fall
 * off a full bar. The functions keep no state, so the same facts give the same answer.
 */
#include "level/hud/tools/tool_rules.h"

#include <algorithm>

#include "core/player/keys.h"
#include "shop/boosters/catalogue.h"

// clang-format off
const std::array<ToolKind, 10> toolKinds{{
    {Tool::colourBubble,   ResourceId{1139}, 11, "booster_color_bubble_used"},
    {Tool::sparklingBlast, ResourceId{1191}, 14, "booster_sparkling_blast_bubble_used"},
    {Tool::superSight,     ResourceId{944},   2, "booster_target_used",       &Key::useSight},
    {Tool::superSwap,      ResourceId{946},   4, "booster_extor_bubble_used", &Key::useSwap,       &Key::freeSwap},
    {Tool::bird,           ResourceId{1163}, 12, "booster_bird_used"},
    {Tool::badBoon,        ResourceId{1170},  6, "booster_fox_used",          &Key::useBadBoon,    &Key::freeBadBoon},
    {Tool::death,          ResourceId{1175},  8, "bottom_death_used",         &Key::useDeath,      &Key::freeDeath},
    {Tool::darkPowers,     ResourceId{1180}, 10, "bottom_darkpowers_used",    &Key::useDarkPowers, &Key::freeDarkPowers},
    {Tool::deleteFive,     ResourceId{1185}, 13, "booster_delectFiveBubble_used"},
    {Tool::fireball,       ResourceId{1197}, 15, "booster_fireball_bubble_used"},
}};
// clang-format on

const ToolKind& toolKind(Tool tool) {
    // The result is dereferenced unchecked, so each tool passed in must have a row in the table.
    return *std::ranges::find(toolKinds, tool, &ToolKind::tool);
}

int toolPrice(Tool tool, int contentTier) {
    constexpr int lastCheapTier = 4, cheapColourBubble = 60;
    // Up to and including tier 4 the colour bubble costs 60; from tier 5 on it has its catalogue
    // price.
    return tool == Tool::colourBubble && contentTier <= lastCheapTier ? cheapColourBubble : booster(tool).price;
}

namespace {

bool isOffered(Tool tool, const BarFacts& facts) {
    const ToolOffers& offers = facts.offers;
    switch (tool) {
        case Tool::colourBubble: return offers.colourBubble;
        case Tool::sparklingBlast: return facts.sparklingOpened;
        case Tool::superSwap: return offers.superSwap;
        case Tool::bird: return offers.bird;
        case Tool::badBoon: return offers.badBoon;
        case Tool::death: return offers.death;
        case Tool::darkPowers: return offers.darkPowers;
        case Tool::deleteFive:
            // The highest level counts besides the current one, so a player who has reached level
            // 19 also finds this tool when replaying level 3.
            return facts.fiveOpened && facts.sparklingOpened && facts.highestLevel > 18 && facts.levelIndex >= 3;
        case Tool::fireball:
            return facts.fireballOpened && facts.highestLevel >= 18 && facts.levelIndex >= 10 && !offers.badBoon &&
                   !offers.death && !offers.darkPowers;
        default: return false;  // Super sight is only ever chosen before a level.
    }
}

}  // namespace

std::vector<Tool> toolsInBar(const BarFacts& facts) {
    std::vector<Tool> tools;
    for (const ToolKind& kind : toolKinds) {
        if (isOffered(kind.tool, facts)) tools.push_back(kind.tool);
    }
    // The super swap gives way first, and then the last in table order. With seven tools, colour
    // bubble, sparkling blast, super swap, bird, bad boon, death and delete five, the swap goes
    // and then delete five.
    if (tools.size() > barSlots) std::erase(tools, Tool::superSwap);
    if (tools.size() > barSlots) tools.resize(barSlots);
    return tools;
}

// The level alone settles the colour bubble; the others must also be opened or offered. The answer
// does not promise a place in the bar, so callers have to check that themselves.
std::optional<Tool> freeToolOf(const BarFacts& facts) {
    if (facts.levelIndex == 11) return Tool::colourBubble;
    if (facts.levelIndex == 18 && facts.fireballOpened) return Tool::fireball;
    if (facts.levelIndex == 21 && facts.offers.bird) return Tool::bird;
    if (facts.levelIndex == 25 && facts.sparklingOpened) return Tool::sparklingBlast;
    if (facts.levelIndex == 28 && facts.fiveOpened) return Tool::deleteFive;
    return std::nullopt;
}

BarPlacing placeTools(const std::vector<Tool>& tools, bool promoInBar) {
    // A single tool moves to the second slot, unless it is the colour bubble or the promo button
    // stands beside it.
    const bool standsAlone = tools.size() == 1 && !promoInBar && tools.front() != Tool::colourBubble;
    // The promo button counts as a tool here: four tools and the promo button fill the five slots
    // and shrink to 0.97.
    const bool crowded = tools.size() + (promoInBar ? 1 : 0) >= barSlots;
    return {standsAlone ? 1U : 0U, crowded ? 0.97f : 1};
}

TapResult decideTap(const TapFacts& facts) {
    if (facts.free) return facts.used ? TapResult::nothing : TapResult::useFree;
    // An empty stock is settled before `used` is looked at, so a tool used already can still be
    // bought. At a price of 60, 50 coins lead to the coin store and 60 are enough to buy one.
    if (facts.stock < 1) return facts.coins < facts.price ? TapResult::openCoinStore : TapResult::buyOne;
    return facts.used ? TapResult::openDialog : TapResult::useStock;
}
