/*
 * Lays out the tool buttons for a level play and keeps their badges up to date. `reset` gathers
 * the facts of the level, lets the rules choose and place the tools, and leaves the buttons hidden
 * until `ShowToolAni` brings them in. Taps go straight to `hud.toolUse`; this class only changes
 * what is seen. `facts_` is the source for the layout and `unlimited_` for the badges, so a change
 * to either is followed by a new layout or a new round of badges.
 */
#include "level/hud/tools/tool_bar.h"

#include <algorithm>
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"
#include "online/promo/promo_button.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId barEntry{1082}, guideMaskEntry{385}, addShotsEntry{934}, addShotsMotion{1132}, gainLabel{1137};
constexpr ResourceId swapOptionsEntry{1158}, swapVideoEntry{1160}, freeCaption{785};
constexpr BoolKey birdOffered{"bBtnParrotShow"};
constexpr TextId freeText{61};
constexpr Vec2 guideHandPlace{58.5, 170}, promoPlace{slotX.back(), -16}, entranceOffset{0, -150};
constexpr float promoScale = 0.68f;
constexpr int firstPromoLevel = 21, addShotsFrames = 135, firstFiveShotsTier = 4;

// Reads both keys through their pointers, so it suits only tools that have both in `toolKinds`.
// Super sight has no free key, and the tools that arm a shot have neither.
bool isChosen(Tool tool) {
    return toolKind(tool).freeKey->get() || toolKind(tool).useKey->get();
}

BarFacts readFacts(const LevelPlay& play) {
    BarFacts facts{play.levelIndex,         Key::highestLevel.get(),
                   play.header.offers,      Key::sparklingUnlocked.get(),
                   Key::fiveUnlocked.get(), Key::fireballUnlocked.get()};
    facts.offers.superSwap &= !isChosen(Tool::superSwap);
    facts.offers.badBoon &= !isChosen(Tool::badBoon);
    facts.offers.death &= !isChosen(Tool::death);
    facts.offers.darkPowers &= !isChosen(Tool::darkPowers);
    return facts;
}

void popIn(Node* node, float seconds, float scale) {
    node->setScale(0.1f);
    node->setVisible(true);
    runInstead(node, scaleTo(seconds, scale));
}

}  // namespace

ToolBar::ToolBar(Hud& hud)
    : hud_(hud),
      bar_(nodeIn(hud.root, barEntry)),
      swapOptions_(nodeIn(bar_, swapOptionsEntry)),
      addShots_(nodeIn<Widget>(bar_, addShotsEntry, addShotsEntry)),
      addShotsPrice_(nodeIn<Widget>(bar_, addShotsEntry, LevelEntry::buyButton)),
      guideMask_(nodeIn(bar_, guideMaskEntry)) {
    // The tools sound their own click, once their gate has let the tap through.
    const auto wire = [](Widget* widget, Callback action) { onTap(widget, std::move(action), {.click = false}); };
    for (const ToolKind& kind : toolKinds) {
        // The button must be in the map before `button` looks it up, as `at` throws for a missing
        // tool. The tap may keep a reference to `kind`, because the table is global.
        buttons_.try_emplace(kind.tool, bar_, kind, toolPrice(kind.tool, hud.contentTier));
        wire(button(kind.tool).widget(), [&hud, &kind] { hud.toolUse.tap(kind.tool); });
    }
    wire(button(Tool::superSwap).videoMark(), [&hud] { hud.toolUse.tap(Tool::superSwap); });
    wire(nodeIn<Widget>(swapOptions_, swapVideoEntry), [&hud] { hud.toolUse.askForSwapVideo(); });
    wire(nodeIn<Widget>(swapOptions_, LevelEntry::buyButton), [&hud] { hud.toolUse.buySwap(); });
    for (Widget* widget : {addShots_, addShotsPrice_}) wire(widget, [&hud] { hud.toolUse.menuAddBuyFoxyladiesBack(); });

    setNumber(nodeIn<TextWidget>(swapOptions_, "num"), booster(Tool::superSwap).price);
    setNumber(nodeIn<TextWidget>(addShotsPrice_, "num"), booster(Tool::addTenShots).price);
    setNumber(nodeIn<TextWidget>(addShots_, gainLabel), hud.contentTier >= firstFiveShotsTier ? 5 : 10, "+%d");
    runTimeline(addShots_->parent(), addShotsMotion).loop(0, addShotsFrames);
}

// The order matters: the free tool must be known before the buttons are reset, and their free
// marks set before the layout writes the badges, which depend on them. The unlimited period comes
// last and corrects the badges of the tools it covers.
void ToolBar::reset() {
    facts_ = readFacts(hud_.play);
    // This comes before the bird's lasting key is merged in, so level 21 gives the bird for free
    // only if its own header offers it.
    freeTool_ = freeToolOf(facts_);
    // Once a level has offered the bird, the key keeps it on offer in later plays, whatever their
    // headers say.
    if (facts_.offers.bird) birdOffered.set(true);
    facts_.offers.bird = birdOffered.get();
    promoAllowed_ = true;

    BrightlyToolGuide();
    hideSwapOptions();
    hideEncapsulationBubbleBtn();
    for (auto& [tool, button] : buttons_) button.reset(isFreeInLevel(tool));
    updateToolTypeNetwork();
    ConstructToolInlineTimeState();
}

void ToolBar::updateToolTypeNetwork() {
    tools_ = toolsInBar(facts_);
    // A full bar bars the promo button until the next `reset`. If five tools become four when the
    // super swap is dropped, the gap stays empty and no promo button turns up in mid-level.
    if (tools_.size() == barSlots) promoAllowed_ = false;
    promoInBar_ = promoAllowed_ && facts_.levelIndex >= firstPromoLevel && canShowDislike() && !adsRemoved() &&
                  PartnerGameBtnSuppose::getInstance()->newGameIsHang();

    auto [slot, scale] = placeTools(tools_, promoInBar_);
    for (const Tool tool : tools_) {
        Widget* widget = button(tool).widget();
        // A bounce still under way would go on moving the button away from the place set here.
        widget->stopAllActions();
        widget->setPosition({slotX[slot++], slotY});
        widget->setScale(scale);
    }
    updateToolResolutionState();
}

void ToolBar::ShowToolAni() {
    for (const Tool tool : tools_) button(tool).runConcreteToolAni();
    if (!promoInBar_) return;
    hud_.scene.promoDock().placeOnHud(bar_, promoPlace);
    Node* promo = PartnerGameBtnSuppose::getInstance();
    promo->setScale(promoScale);
    bounceIn(promo, entranceOffset);
}

void ToolBar::dropSwap() {
    facts_.offers.superSwap = false;
    // The layout touches only the tools that are in the bar, so a tool that leaves it has to be
    // hidden by hand.
    button(Tool::superSwap).widget()->setVisible(false);
    updateToolTypeNetwork();
}

void ToolBar::updateBird() {
    for (auto& [tool, button] : buttons_) button.updateBird();
    setTextTonight(button(Tool::superSwap).videoMark(), freeCaption, freeText);
    setTextTonight(swapOptions_, freeCaption, freeText);
}

void ToolBar::showToolRoom() {
    if (guideHand_ || !freeTool_ || freeTool_ == Tool::colourBubble) return;
    // A hand on a hidden button could never be tapped away.
    if (std::ranges::count(tools_, *freeTool_) == 0) return;
    Widget* widget = button(*freeTool_).widget();
    guideHand_ = addLoopingRig(widget, pointerRig, "animation", {guideHandPlace});
    // Lifts the free tool's button above the mask that covers the rest. It keeps this order until
    // `ToolButton::reset` puts it back to 0.
    widget->setZOrder(guideMask_->zOrder() + 1);
    guideMask_->setVisible(true);
}

void ToolBar::BrightlyToolGuide() {
    // The pointer is cleared as the hand goes, so `hasGuideHand` turns false and a second call
    // finds nothing to remove.
    if (guideHand_) std::exchange(guideHand_, nullptr)->removeFromParent();
    guideMask_->setVisible(false);
}

void ToolBar::updateToolResolutionState() {
    for (auto& [tool, button] : buttons_) button.showStock(boosterStock(tool));
}

void ToolBar::ToToolCount() {
    updateToolResolutionState();
    ConstructToolInlineTimeState();
}

void ToolBar::ConstructToolInlineTimeState() {
    unlimited_ = freeBoosterSecondsLeft() > 0;
    updateAdd_inCairoTimeState();
    // Writes the clock at once instead of leaving it blank or stale until the next tick.
    tickSecond();
}

void ToolBar::updateAdd_inCairoTimeState() {
    for (auto& [tool, button] : buttons_) {
        button.setUnlimited(unlimited_);
        // `showStock` looks at the period mark, so it has to follow `setUnlimited`. During a
        // period, the tools that arm a shot are passed over, since their badges do not change.
        if (!unlimited_ || !toolKind(tool).armsShot()) button.showStock(boosterStock(tool));
    }
}

void ToolBar::tickSecond() {
    if (!unlimited_) return;
    const int left = freeBoosterSecondsLeft();
    for (auto& [tool, button] : buttons_) button.showTimeLeft(left);
    if (left > 0) return;
    // The flag must fall before the badges are redone, so that the period marks go and stocks or
    // prices take their place. Later ticks then return at the top.
    unlimited_ = false;
    updateAdd_inCairoTimeState();
}

void ToolBar::toggleSwapOptions() {
    swapOptions_->visible() ? hideSwapOptions() : popIn(swapOptions_, 0.2f, 1);
}

void ToolBar::showBeatlesBubbleBtn() {
    popIn(addShots_, 0.3f, 0.53f);
    popIn(addShotsPrice_, 0.3f, 0.4f);
}
