/*
 * Holds the fixed data of the boosters and the arithmetic on it. booster() is the one way into the
 * table, and prices and purchase events are worked out from the record it returns. The
 * free-booster functions are separate: they turn the stored period type and start stamp into
 * seconds left.
 */
#include "shop/boosters/catalogue.h"

#include <array>

#include "core/clock.h"
#include "core/game_state.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"

namespace {

// In the order of ShowBuyToolType.
// clang-format off
constexpr std::array<Booster, 17> boosters{{
    { 90, "booster_colour",         TextId{96},  TextId{97},  "bottom_color_dialog_open",               "booster_color_bubble"},
    { 50, "booster_sight",          TextId{90},  TextId{91},  "bottom_super_sight_dialog_open",         "booster_target", 1},
    { 30, "booster_swap",           TextId{92},  TextId{93},  "bottom_super_swap_dialog_open",          "booster_extor_bubble", 3},
    {200, "booster_bad_boon",       TextId{108}, TextId{109}, "bottom_badboon_dialog_open",             "booster_fox", 5},
    {200, "booster_death",          TextId{106}, TextId{107}, "bottom_death_dialog_open",               "booster_death", 7},
    {190, "booster_bird",           TextId{94},  TextId{95},  "bottom_parrot_dialog_open",              "booster_bird"},
    { 39, "booster_lantern_red",    TextId{98},  TextId{99},  "bottom_red_lantern_dialog_open",         "booster_lantern_red"},
    { 39, "booster_lantern_green",  TextId{100}, TextId{101}, "bottom_green_lantern_dialog_open",       "booster_lantern_green"},
    { 39, "booster_lantern_yellow", TextId{104}, TextId{105}, "bottom_yellow_lantern_dialog_open",      "booster_lantern_yellow"},
    { 39, "booster_lantern_blue",   TextId{102}, TextId{103}, "bottom_blue_lantern_dialog_open",        "booster_lantern_blue"},
    { 99, "booster_add_shots",      TextId{110}, TextId{111}, "bottom_add_lantern_dialog_open",         "booster_add_10"},
    {200, "booster_dark_powers",    TextId{226}, TextId{227}, "bottom_dark_powers_dialog_open",         "booster_dark_powers", 9},
    { 70, "booster_delete_five",    TextId{373}, TextId{374}, "bottom_add_lantern_dialog_open",         "booster_delect_five_bubble"},
    { 90, "booster_blast",          {},          {},          "",                                       "booster_sparkling_blast_bubble"},
    { 90, "booster_fireball",       {},          {},          "",                                       "booster_fireball_bubble"},
    { 50, "booster_add_bubbles",    TextId{375}, TextId{376}, "bottom_add_play_add_bubble_dialog_open", "booster_play_add_bubble"},
    { 50, "booster_lightning",      TextId{377}, TextId{378}, "bottom_add_play_lightning_dialog_open",  "booster_play_lightning"},
}};
// clang-format on

constexpr std::array freePeriods{secondsPerHour, 12 * secondsPerHour, secondsPerDay, 3 * secondsPerDay,
                                 7 * secondsPerDay};

}  // namespace

// A kind outside the table gets an empty record, with price 0 and not sold in the dialog, so
// callers need no check of their own. The record is static because a reference to it is returned.
const Booster& booster(ShowBuyToolType kind) {
    static constexpr Booster unknown{};
    const auto index = static_cast<std::size_t>(kind);
    return index < boosters.size() ? boosters[index] : unknown;
}

int priceOfOffer(ShowBuyToolType kind, int offer) {
    const int price = booster(kind).price;
    // Ten units for the price of eight: at 50 coins each, 400.
    if (offer == BoosterOffer::ten) return 8 * price;
    // Multiplies before dividing, to stay in whole coins; the rest is dropped. At 99 coins, 27 *
    // 99 is 2673, and three units cost 267.
    return offer == BoosterOffer::three ? 27 * price / 10 : price;
}

void reportBoosterBought(ShowBuyToolType kind) {
    const Booster& bought = booster(kind);
    sendStatistics(bought.buyEvent());
    if (bought.homeBuyNumber == 0) return;
    // Numbers go in pairs, which is why the table holds odd ones: kind 1 sends "buy_booster_1" at
    // home and "buy_booster_2" in a level. A new kind must leave the number after its own free.
    sendStatistics(fillIn("buy_booster_%d", bought.homeBuyNumber + (gameType == GameType::home ? 0 : 1)));
}

int freeBoosterPeriodSeconds(int type) {
    // Types count from 1 and the array from 0: type 3 reads entry 2, one day. The range check
    // comes first, so type 0 does not read entry -1.
    return type >= 1 && type <= std::ssize(freePeriods) ? freePeriods[type - 1] : 0;
}

int freeBoosterSecondsLeft() {
    const int length = freeBoosterPeriodSeconds(Key::freeBoostersType.get());
    // The leading 0LL makes the whole sum 64-bit, so stamp plus length cannot overflow an int
    // before the clock is subtracted.
    return saturated(0LL + Key::freeBoostersStamp.get() + length - getAllRewrite());
}
