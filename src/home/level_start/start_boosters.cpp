/*
 * Ties each start booster to its keys and its statistics event, and decides which boosters fill
 * the dialog's three slots. The table is static, so references to it stay valid.
 */
#include "home/level_start/start_boosters.h"

#include "core/player/keys.h"

using Kind = ShowBuyToolType;

void StartBooster::setUsed(bool used) const {
    use.set(used);
    // The extra bubbles have a second key, and going through this method keeps both equal.
    if (kind == Kind::addBubbles) Key::addThreeBubbles.set(used);
}

const std::array<StartBooster, 6>& startBoosters() {
    static constexpr std::array<StartBooster, 6> table{{
        {Kind::superSwap, Key::useSwap, {"bSwapUse"}, Key::freeSwap, "game_target_booster2_taped"},
        {Kind::lightning, Key::useLightning, {"bLightningUse"}, Key::freeLightning, "game_lightning_booster_taped"},
        {Kind::addBubbles, Key::useAddBubbles, {"bAdd3BubbleUse"}, Key::freeAddBubbles, "game_target_booster5_taped"},
        {Kind::badBoon, Key::useBadBoon, {"bBadBoonUse"}, Key::freeBadBoon, "game_target_booster3_taped"},
        {Kind::death, Key::useDeath, {"bDeathUse"}, Key::freeDeath, "game_target_booster4_taped"},
        {Kind::darkPowers,
         Key::useDarkPowers,
         {"bDarkPowersUse", true},
         Key::freeDarkPowers,
         "game_target_booster5_taped"},
    }};
    return table;
}

BoosterSlots slotsFor(const ToolOffers& offers, bool lightningUnlocked, bool addBubblesUnlocked) {
    BoosterSlots slots{{
        {Kind::superSwap, offers.superSwap},
        {Kind::lightning, lightningUnlocked && !offers.badBoon},
        {Kind::addBubbles, addBubblesUnlocked && !offers.death && !offers.darkPowers},
    }};
    // The flags add up as 0 or 1. Bad boon with death makes 2, so slots 1 and 2 are replaced below
    // while slot 0 only holds its place. Death wins over dark powers.
    if (offers.superSwap + offers.badBoon + offers.death + offers.darkPowers < 2) return slots;

    if (offers.badBoon) slots[1] = {Kind::badBoon, true};
    if (offers.death || offers.darkPowers) slots[2] = {offers.death ? Kind::death : Kind::darkPowers, true};
    return slots;
}
