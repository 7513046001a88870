/*
 * Carries a tap on a booster button through to its effect. The tap is decided from stock, coins
 * and earlier use, and what is used then travels as an entry in requests_ or as a saved use key to
 * updateUseSadlyState, which consumes both. Once-per-level tools start there and are remembered in
 * used_. Shot tools are armed there and end later in spend, restore or takeBack. The armed flags
 * are split between this class and hud_.gates, and armed() hides that split. reset has to run
 * before a new play, or used_ would still hold the last play's tools.
 */
#include "level/hud/tools/tool_use.h"

#include "board/board_layer.h"
#include "core/java/bridge.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"
#include "shop/boosters/catalogue.h"

namespace {

constexpr int swapVideoPlacement = 24, addShotsBuyNumber = 20;
/// The pre-level effects play one after the other.
constexpr float afterOneEffect = 2, afterTwoEffects = 4.3f;

bool turnsToGlass(Tool tool) {
    return tool == Tool::badBoon || tool == Tool::death || tool == Tool::darkPowers;
}

/// Whether it replaces the launcher's bubble altogether.
bool takesShooterOver(Tool tool) {
    return tool == Tool::deleteFive || tool == Tool::sparklingBlast || tool == Tool::fireball;
}

// The test keeps the stock from going below zero. It matters for a once-per-level tool bought with
// an empty stock: act charges coins but adds no unit, so there is none to take.
void takeOneIfAny(Tool tool) {
    if (boosterStock(tool) > 0) addBoosters(tool, -1);
}

}  // namespace

// Requests left from the last play are dropped, so they cannot start in the new one. The armed
// flags kept in hud_.gates are not touched here.
void ToolUse::reset() {
    requests_.clear();
    used_.clear();
    colourArmed_ = birdInUse_ = false;
}

// Returns a reference, so callers both test and change the flag through it. Pass only the five
// shot tools: anything unlisted lands on the colour bubble's flag.
bool& ToolUse::armed(Tool tool) {
    switch (tool) {
        case Tool::bird: return birdInUse_;
        case Tool::deleteFive: return hud_.gates.fiveArmed;
        case Tool::sparklingBlast: return hud_.gates.sparklingArmed;
        case Tool::fireball: return hud_.gates.fireballArmed;
        default: return colourArmed_;
    }
}

// More shots can be bought while the board is disabled, as that tool skips the lantern and board
// tests. The click sounds on success, so call this once per tap.
bool ToolUse::passGate(Tool tool) {
    if (!hud_.menuCanSickleave()) return false;
    if (tool != Tool::addTenShots) {
        if (toolKind(tool).armsShot() && hud_.gates.lanternInUse) return false;
        if (!hud_.listener->gameConcurrencyNotifyBtnFunction()) return false;
    }
    playSoundSurvey(Sounds::click);
    return true;
}

TapResult ToolUse::decide(Tool tool, bool free) const {
    return decideTap({boosterStock(tool), Key::coins.get(), toolPrice(tool, hud_.contentTier), free, wasUsed(tool)});
}

// Reports and charges the purchase but adds nothing to the stock. tapShotTool adds the unit
// itself, while act uses it up at once.
void ToolUse::buyOne(Tool tool) {
    sendStatistics(booster(tool).buyEvent());
    sendStatistics(fillIn("buy_booster_%d", toolKind(tool).buyNumber));
    if (takesShooterOver(tool)) sendStatistics(booster(tool).usedEvent());
    if (tool == Tool::colourBubble || tool == Tool::bird) Key::boosterUsed.set(true);
    hud_.scene.updateCertainlyToolState(tool, toolPrice(tool, hud_.contentTier), BoosterOffer::one);
}

void ToolUse::tap(Tool tool) {
    if (tool == Tool::superSwap) return menuTargetFeatureCallBack();
    toolKind(tool).armsShot() ? tapShotTool(tool) : tapOncePerLevel(tool);
}

// Once-per-level tools.

void ToolUse::tapOncePerLevel(Tool tool) {
    if (passGate(tool)) act(tool, decide(tool, hud_.toolBar.unlimitedToolsActive()));
}

void ToolUse::menuTargetFeatureCallBack() {
    constexpr Tool swap = Tool::superSwap;
    if (hud_.toolBar.button(swap).showsPrice()) return buySwap();
    const TapResult decision = decide(swap, hud_.toolBar.unlimitedToolsActive());
    // These three outcomes cost coins or lead to a purchase, so the tap shows or hides the swap's
    // options instead of acting.
    const bool hasChoice =
        decision == TapResult::buyOne || decision == TapResult::openCoinStore || decision == TapResult::openDialog;
    hasChoice ? hud_.toolBar.toggleSwapOptions() : act(swap, decision);
}

void ToolUse::buySwap() {
    if (passGate(Tool::superSwap)) act(Tool::superSwap, decide(Tool::superSwap, false));
}

void ToolUse::askForSwapVideo() {
    // With the coin mark up, the options buy, whichever of them is tapped.
    if (hud_.toolBar.button(Tool::superSwap).showsPrice()) return buySwap();
    const VideoRequest video{swapVideoPlacement, "24add_ball", "watch_video_watch_add_ball_taped"};
    // On true, the swap waits for the callback. On false, no callback is awaited, so the options
    // close and the limit notice shows.
    if (requestVideo(video, &hud_.layer, [this] { RevokeAddSwap(); })) return;
    hud_.toolBar.hideSwapOptions();
    hud_.scene.showLimitAdsLayer();
}

void ToolUse::RevokeAddSwap() {
    // The gate is tested again because the board may have changed during the video. Passing
    // useStock skips buyOne, so no coins are charged.
    if (passGate(Tool::superSwap)) act(Tool::superSwap, TapResult::useStock);
}

// For once-per-level tools. The first three outcomes change nothing in the level; the others set
// the use key and apply it straight away. Buying with no stock, for example, charges the price,
// sets the key, starts the tool and finds no unit to take.
void ToolUse::act(Tool tool, TapResult decision) {
    switch (decision) {
        case TapResult::nothing: return;
        case TapResult::openCoinStore: return hud_.scene.showStoreCoinsWorry();
        case TapResult::openDialog: return hud_.listener->gamePropConstructorShowBuyLonelyTypePanel(tool, 0);
        case TapResult::useFree: sendStatistics(fillIn("buy_booster_%d_free", toolKind(tool).buyNumber)); break;
        case TapResult::buyOne: buyOne(tool); break;
        case TapResult::useStock: break;
    }
    if (turnsToGlass(tool) && decision != TapResult::useFree) Key::boosterUsed.set(true);
    // Has to come before updateUseSadlyState, which puts the tool in used_ and would make this
    // test fail on the first use too.
    if (!wasUsed(tool)) hud_.toolEffects.useBottomDestructorTechnologyEffect();
    toolKind(tool).useKey->set(true);
    updateUseSadlyState(BoosterOffer::one);
    if (turnsToGlass(tool) && decision == TapResult::useStock) hud_.guides.FileTopPanel();
}

// Shot tools.

void ToolUse::tapShotTool(Tool tool) {
    const bool busy = tool == Tool::colourBubble ? colourArmed_ : birdInUse_;
    // A second tap on an armed colour bubble or bird takes it back. A tap the gate refuses also
    // goes to takeBack, which does nothing unless the tool is armed.
    if (busy || !passGate(tool)) return takeBack(tool);

    ToolBar& bar = hud_.toolBar;
    const TapResult decision = decide(tool, bar.isFreeInLevel(tool));
    if (decision == TapResult::openCoinStore) return hud_.scene.showStoreCoinsWorry();
    if (decision == TapResult::buyOne) {
        buyOne(tool);
        // The bought unit goes into the stock because a shot tool is paid for when the shot
        // leaves. From a stock of 0 it becomes 1, the armed button shows 0, and spend brings the
        // stock to 0. Taken back instead, the unit stays for later.
        addBoosters(tool, 1);
    } else if (tool == Tool::colourBubble) {
        hud_.guides.endColourTip();
        if (bar.isFreeInLevel(tool)) bar.button(tool).widget()->setEnabled(false);
    } else {
        if (tool == Tool::fireball) hud_.guides.closeTips();
        bar.BrightlyToolGuide();
    }
    // The request must be in the set before the next call, which arms just the shot tools it finds
    // there.
    request(tool);
    updateUseSadlyState(BoosterOffer::one);
    hud_.toolEffects.useBottomDestructorTechnologyEffect();
    bar.button(tool).showArmed(true);
}

// Undoes on the board what start did there, then clears the flag. The stock is left alone, since
// arming took nothing from it; the button goes back to the full count.
void ToolUse::takeBack(Tool tool) {
    if (!armed(tool)) return;
    ParameterLayerRiver& board = hud_.board();
    if (tool == Tool::colourBubble) board.TofuUpdateColorPolygonState();
    if (tool == Tool::bird) board.notifyUpdateMelonNondependentState();
    if (tool == Tool::deleteFive) board.setDelectTieBubbleSkirt(false);
    if (tool == Tool::sparklingBlast) board.setSparklingGreyBubbleFull(false);
    if (tool == Tool::fireball) board.OpenFireballBubbleState(false);
    if (takesShooterOver(tool)) board.showAvenueCenterAni();
    armed(tool) = false;
    hud_.toolBar.button(tool).showArmed(false);
    hud_.toolBar.button(tool).showStock(boosterStock(tool));
}

// Buys and applies in one tap, past requests_ and used_, so nothing here limits it to once per
// level. A balance equal to the price is enough. The coins are tested first because the scene
// subtracts the price without a test of its own.
void ToolUse::menuAddBuyFoxyladiesBack() {
    constexpr Tool shots = Tool::addTenShots;
    if (!passGate(shots) || hud_.scene.resultShown() || hud_.board().isAddingShots()) return;
    if (Key::coins.get() < booster(shots).price) return hud_.scene.showStoreCoinsWorry();
    sendStatistics(booster(shots).buyEvent());
    sendStatistics(booster(shots).usedEvent());
    sendStatistics(fillIn("buy_booster_%d", addShotsBuyNumber));
    hud_.scene.updateCertainlyToolState(shots, booster(shots).price, BoosterOffer::one);
    buyOkType(shots, BoosterOffer::one);
}

// Applying the requests.

void ToolUse::updateUseSadlyState(int offer) {
    // Read before the calls below take the use keys; the pre-level effects need to know whether
    // they must wait for the sight.
    const bool sightChosen = Key::useSight.get();
    applyOncePerLevel(Tool::superSwap, offer);
    applyOncePerLevel(Tool::superSight, offer);
    applyPreLevelBoosters(sightChosen);
    for (const Tool tool : {Tool::badBoon, Tool::death, Tool::darkPowers}) applyOncePerLevel(tool, offer);
    for (const Tool tool : {Tool::bird, Tool::deleteFive, Tool::sparklingBlast, Tool::fireball, Tool::colourBubble}) {
        // Erasing and testing in one step means a request arms its tool once, however often this
        // method runs.
        if (requests_.erase(tool)) arm(tool);
    }
    hud_.toolBar.updateAdd_inCairoTimeState();
}

void ToolUse::applyOncePerLevel(Tool tool, int offer) {
    const ToolKind& kind = toolKind(tool);
    const bool free = kind.freeKey && kind.freeKey->take();
    const bool chosen = kind.useKey->take();
    // The erase stands first so that it runs whatever the keys say. Behind the other tests it
    // could be skipped, and the leftover request would be applied again on the next call.
    if (!requests_.erase(tool) && !chosen && !free) return;

    // The insertion succeeds on the first use in a play, which starts the tool. A later one, such
    // as a second swap bought in the same level, adds the offer's units to the stock instead.
    if (used_.insert(tool).second) {
        sendStatistics(kind.usedEvent);
        start(tool);
        if (!free) takeOneIfAny(tool);
    } else {
        addBoosters(tool, unitsOfOffer(offer));
    }
    if (tool == Tool::superSwap) hud_.toolBar.dropSwap();
}

void ToolUse::applyPreLevelBoosters(bool afterSight) {
    const bool freeBubbles = Key::freeAddBubbles.take(), freeLightning = Key::freeLightning.take();
    // take() stands on the left so that the chosen key is consumed even when the free one is set;
    // otherwise it would fire again on the next call.
    const bool bubbles = Key::useAddBubbles.take() || freeBubbles;
    const bool lightning = Key::useLightning.take() || freeLightning;
    ToolEffects& effects = hud_.toolEffects;
    if (bubbles) {
        sendStatistics("booster_add_3_bubbles_used");
        // lightning is captured by value because this method has returned by the time a delayed
        // call runs.
        hud_.layer.after(afterSight ? afterOneEffect : 0,
                         [&, lightning] { effects.DirtyToolAdd3ContributionEf(lightning); });
        // The two extra bubbles alone are a present.
        if (!freeBubbles && (Key::addThreeBubbles.get() || !Key::addTwoBubbles.get())) takeOneIfAny(Tool::addBubbles);
    }
    if (lightning) {
        sendStatistics("booster_lightning_used");
        // Lightning comes last. After both sight and bubbles it waits 4.3, after either one 2, and
        // alone 0.
        const float wait = afterSight && bubbles ? afterTwoEffects : afterSight || bubbles ? afterOneEffect : 0;
        hud_.layer.after(wait, [&effects] { effects.useToolLightningJoin(); });
        if (!freeLightning) takeOneIfAny(Tool::lightning);
    }
}

void ToolUse::arm(Tool tool) {
    sendStatistics(toolKind(tool).usedEvent);
    armed(tool) = true;
    // Shows the count as if the unit were gone, though it is still in stock: with 3 left the
    // button shows 2, and restore brings back 3.
    hud_.toolBar.button(tool).showStock(boosterStock(tool) - 1);
    start(tool);
}

// Some tools go through the listener and others straight to the board. The swap and the sight also
// play their HUD effects first. Tools not listed are ignored.
void ToolUse::start(Tool tool) {
    LayerCinemaBedInterface& scene = *hud_.listener;
    switch (tool) {
        case Tool::superSwap:
            hud_.scene.addSuperBracketEffect();
            hud_.shotsPanel.hideSwapMark();
            return scene.gameMotherNotifySuperTorontoBtn();
        case Tool::superSight:
            hud_.toolEffects.useMapSuperSightTeamwork();
            return scene.gameSmellyForeignSuperSightBtn();
        case Tool::badBoon: return scene.gamePropNotifyBadIdeMilk();
        case Tool::death: return scene.HealthilyPropHairstyleDeathBtn();
        case Tool::darkPowers: return hud_.board().onTopologicalDarkPowers();
        case Tool::colourBubble: return scene.gameAloudNotifyTriangulationBtn();
        case Tool::bird: return scene.gamePropOpinionBuildBtn();
        case Tool::deleteFive: return hud_.board().onWashroomDbmsFiveBubble();
        case Tool::sparklingBlast: return hud_.board().onBtnDatasetBlastFair();
        case Tool::fireball: return hud_.board().ReasonableBtnFireballBubble();
        default: return;
    }
}

void ToolUse::buyOkType(Tool tool, int offer) {
    if (tool == Tool::addTenShots) {
        hud_.board().onWorkplaceAddBubble(ShotOffer::usual);
        hud_.toolBar.hideEncapsulationBubbleBtn();
    } else if (tool == Tool::deleteFive) {
        start(tool);
        armed(tool) = true;
    } else if (tool <= Tool::bird || tool == Tool::darkPowers) {
        // The range test above relies on the order of Tool's values, so moving or inserting one
        // around bird changes which purchases arrive here.
        request(tool);
        updateUseSadlyState(offer);
    }
}

// What becomes of an armed tool.

void ToolUse::showColourBubbleArmed() {
    // The bubble is already on the launcher, so start is not called. From here on spend, restore
    // and takeBack treat it like one armed by a tap.
    colourArmed_ = true;
    hud_.toolBar.button(Tool::colourBubble).showArmed(true);
}

void ToolUse::showColourBubbleGained() {
    ToolButton& button = hud_.toolBar.button(Tool::colourBubble);
    button.showStock(boosterStock(Tool::colourBubble));
    button.sparkle();
}

// The one place where a shot tool's unit leaves the stock, unless the tool is free in this level.
// The label is refreshed after the taking, so it shows the true count.
void ToolUse::spend(Tool tool) {
    armed(tool) = false;
    if (!hud_.toolBar.isFreeInLevel(tool)) takeOneIfAny(tool);
    hud_.toolBar.button(tool).showArmed(false);
    hud_.toolBar.button(tool).showStock(boosterStock(tool));
}

void ToolUse::restore(Tool tool) {
    // Reads and clears the flag in one step, so a repeated notice, or one for an unarmed tool,
    // does nothing. The board is not called back.
    if (!std::exchange(armed(tool), false)) return;
    ToolButton& button = hud_.toolBar.button(tool);
    button.showArmed(false);
    button.showStock(boosterStock(tool));
    if (tool == Tool::colourBubble) button.sparkle();
}

void ToolUse::disarm(ShooterTool tool) {
    // Whatever is neither deleteFive nor fireball counts as the sparkling blast, so a new
    // ShooterTool value needs its own case here.
    restore(tool == ShooterTool::deleteFive ? Tool::deleteFive
            : tool == ShooterTool::fireball ? Tool::fireball
                                            : Tool::sparklingBlast);
}

// Changes the request alone. It takes effect at the next updateUseSadlyState, and withdrawing it
// does not disarm a bubble already armed.
void ToolUse::setDolphinColorUsed(bool requested) {
    if (requested) return request(Tool::colourBubble);
    requests_.erase(Tool::colourBubble);
}
