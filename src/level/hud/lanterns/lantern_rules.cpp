/*
 * Fixes the four lanterns' data, the price steps and how a lantern's bar moves. Charging, filling
 * and draining only set a target and flags; `tick` then moves `shown` toward that target and
 * reports, as its return value, when a first charge shows or the bar gets full. Nothing here
 * touches a node, so the caller has to draw `shown` and act on the event.
 */
#include "level/hud/lanterns/lantern_rules.h"

#include <algorithm>
#include <utility>

#include "level/hud/hud_listener.h"

using Scene = LayerCinemaBedInterface;

// clang-format off
const std::array<RackLantern, 4> rackLanterns{{
    {BubbleType::red, BubbleType::redShot, ShowBuyToolType::redLantern, &Scene::BoonTombNotifyRedLanternBtn,
     {66, 278}, 17, ResourceId{1217}, ResourceId{1218}, "boo_sickleave/ue_fszcam/bok_kaki_qikula3.skel", {-7, -38},
     "zemko_padoo_medial_axis.plist", "zemko_papol_message.plist", "zemko_pahug_decide.plist", "zemko_parea_cli.plist"},
    {BubbleType::green, BubbleType::greenShot, ShowBuyToolType::greenLantern, &Scene::gamePropLaughGreenOuchBtn,
     {66, 464}, 16, ResourceId{1228}, ResourceId{1229}, "boo_sickleave/ue_fszcam/bok_kaki_qikula2.skel", {-2, -41},
     "zemko_pader_everyone.plist", "zemko_pabel_less.plist", "zemko_pacli_telegraph.plist", "zemko_pacop_careless.plist"},
    {BubbleType::yellow, BubbleType::yellowShot, ShowBuyToolType::yellowLantern, &Scene::gamePropSeeYellowFossilBtn,
     {656, 280}, 19, ResourceId{1239}, ResourceId{1240}, "boo_sickleave/ue_fszcam/bok_kaki_qikula4.skel", {5, -15},
     "zemko_pains_orange.plist", "zemko_paman_shy.plist", "zemko_pacro_coffee.plist", "zemko_patok_lake.plist"},
    {BubbleType::blue, BubbleType::blueShot, ShowBuyToolType::blueLantern, &Scene::gamePropStreetParisLanternBtn,
     {656, 462}, 18, ResourceId{1250}, ResourceId{1251}, "boo_sickleave/ue_fszcam/bok_kaki_qikula1.skel", {3, -25},
     "zemko_pasoo_string.plist", "zemko_pabea_compiler.plist", "zemko_pacow_plane.plist", "zemko_pagra_player.plist"},
}};
// clang-format on

int lanternPrice(BubbleType colour, int contentTier) {
    // Below tier 5 the colour plays no part: 39 for tiers up to 2, 50 for 3 and 4. From 5 on
    // yellow stays at 60, while the others cost 80 through tier 10 and 100 from 11.
    if (contentTier < 5) return contentTier < 3 ? 39 : 50;
    if (colour == BubbleType::yellow) return 60;
    return contentTier > 10 ? 100 : 80;
}

void LanternSlot::charge(BubbleType colour, int levelIndex, bool dropped) {
    constexpr float droppedShare = 0.75f;
    const bool waitsForFall = (colour == BubbleType::red && (levelIndex == 9 || levelIndex == 16)) ||
                              (colour == BubbleType::green && levelIndex == 16);
    // The sum starts from `shown`, not from the old target, so a charge that comes before the bar
    // has arrived replaces the rest of the earlier one. With 20 shown and a rate of 0.1 the target
    // is 30, or 27.5 for dropped bubbles.
    barTarget = std::min(shown + chargeRate * fullBar * (dropped ? droppedShare : 1), fullBar);
    isFilling = true;
    // The ordinary target is already set here, so a charge that isn't the awaited fall still
    // counts, and `fillAtOnce` stays armed.
    if (!fillAtOnce || (waitsForFall && !dropped)) return;
    fillAtOnce = false;
    tipPending = true;
    // The lessons that wait for a fall fill to the brim; the others past it.
    barTarget = waitsForFall ? fullBar : overFull;
}

void LanternSlot::fillCompletely() {
    isFilling = true;
    // `tick` would otherwise run its fall step too, and that step would lift `shown` straight to
    // 101, past the full bar.
    isDraining = false;
    barTarget = overFull;
}

void LanternSlot::drain() {
    isDraining = true;
    // Clearing `isFull` lets the next filling report `becameFull` again.
    isFilling = isFull = false;
    barTarget = 0;
}

void LanternSlot::empty() {
    drain();
    shown = 0;
}

LanternSlot::Event LanternSlot::tick() {
    constexpr float rise = 1, fall = 2;
    Event event = Event::none;
    if (isFilling) {
        const float next = shown + rise;
        shown = std::min({next, barTarget, fullBar});
        if (next < barTarget) {
            // The flag is tested last, so a charge that goes all the way to full doesn't use it
            // up.
            if (barTarget < fullBar && !std::exchange(firstChargeShown, true)) event = Event::firstCharge;
        } else {
            isFilling = false;
            if (next >= fullBar && !std::exchange(isFull, true)) event = Event::becameFull;
        }
    }
    // A charge that comes while the bar runs down lands at once: the fall passes its target.
    if (isDraining) {
        // From 100 the bar is empty after 50 ticks, as it falls twice as fast as it rises.
        shown = std::max(shown - fall, barTarget);
        isDraining = shown > barTarget;
    }
    return event;
}
