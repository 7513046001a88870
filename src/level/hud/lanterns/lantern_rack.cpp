/*
 * Runs the row of lanterns: charging them from the board, lighting the glow behind them, teaching
 * them on certain levels and using or selling them. Sparks and items fly first and change a slot
 * only when they land. A tap leads to a coin offer, a lesson or the purchase dialog, and use then
 * plays the launch and asks the listener to load the lantern. Board, listener and level data are
 * reached through the shared Hud, so reset must come after the level's settings have been read.
 * Delayed callbacks hold pointers to the lanterns, which must stay in place.
 */
#include "level/hud/lanterns/lantern_rack.h"

#include <algorithm>
#include <array>

#include "board/board_layer.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "engine/base/random.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId rackEntry{1212}, glowEntry{1092};
constexpr Frames glowFrames{0, 435}, glowFadeFrames{435, 455};
constexpr Sound useSound{"zemko_pa_dis_cil", SoundKind::ogg}, redSound{"zemko_pa_rat_thanksgiving", SoundKind::ogg};
/// The first levels with a red lantern start with a full one, and give one away.
constexpr BoolKey firstUseRed{"bFirstUseRed", true};
constexpr BoolKey redLessonGiven{"bShowTipsGuide_4"};
constexpr int redLessonLevel = 4, lastFreeRedLevel = 8, pairLessonLevel = 9, trioLessonLevel = 16;
constexpr float secondsPerUnit = 0.001f, loadSeconds = 1.4f, touchReturnsSeconds = 1.5f;
constexpr int itemZ = 20, sparkZ = 100, glowFadeTag = 1;
/// The order in which the once-every-five-seconds hint draws its lantern.
constexpr std::array hintOrder{BubbleType::red, BubbleType::green, BubbleType::blue, BubbleType::yellow};

// With the flag still set, levels 5 and 8 qualify, while 4, which has its own lesson, and 9 do
// not.
bool redIsFree(int level) {
    return firstUseRed.get() && level <= lastFreeRedLevel && level != redLessonLevel;
}

std::vector<BubbleType> coloursTaughtOn(int level) {
    using enum BubbleType;
    switch (level) {
        case 7: return {green};
        case pairLessonLevel: return {red, green};
        case 14: return {blue};
        case trioLessonLevel: return {red, green, blue};
        case 17: return {yellow};
        default: return {};
    }
}

}  // namespace

LanternRack::LanternRack(Hud& hud) : hud_(hud), lanternGlow_(nodeIn(hud.root, glowEntry)) {
    // Tap handlers and delayed callbacks keep the address of a lantern, so the container must not
    // grow beyond this and move them.
    lanterns_.reserve(rackLanterns.size());
    for (const RackLantern& kind : rackLanterns) {
        Lantern& lantern =
            lanterns_.emplace_back(nodeIn(hud.root, rackEntry), kind, lanternPrice(kind.colour, hud.contentTier));
        onTap(lantern.button(), [this, &lantern] { tap(lantern); }, {.click = false});
    }
}

// Null when the rack has no lantern of that colour; callers that dereference the result at once
// rely on the colour being in the rack.
Lantern* LanternRack::find(BubbleType colour) {
    const auto found = std::ranges::find(lanterns_, colour, [](const Lantern& lantern) { return lantern.kind.colour; });
    return found == lanterns_.end() ? nullptr : &*found;
}

bool LanternRack::checkModifierRoosterLastUsed() const {
    return std::ranges::none_of(lanterns_, [](const Lantern& lantern) { return lantern.slot.tipPending; });
}

bool LanternRack::isOffered(const Lantern& lantern) const {
    return lantern.slot.chargeRate != 0 || hud_.play.allLanternsOffered();
}

void LanternRack::reset() {
    hintSeconds_ = 0;
    lanternGlow_->setVisible(false);
    // Resetting replaces each slot, so the lesson must be set up afterwards or its marks would be
    // lost.
    for (Lantern& lantern : lanterns_) lantern.reset(hud_.play.settings.bombFill.of(lantern.kind.colour));
    setUpLesson();
}

void LanternRack::setUpLesson() {
    const int level = hud_.play.levelIndex;
    Lantern& red = *find(BubbleType::red);
    if (level == redLessonLevel && !redLessonGiven.get()) {
        // Stored at once, so a replay of the level does not give the lesson again.
        redLessonGiven.set(true);
        red.slot.fillAtOnce = true;
    }
    if (Guides::tipIsDue(level)) {
        for (const BubbleType colour : coloursTaughtOn(level)) find(colour)->slot.fillAtOnce = true;
    }
    // A red lantern without a charge rate is left empty even when it would be free.
    if (redIsFree(level) && red.slot.chargeRate != 0) {
        red.slot.fillCompletely();
        red.showReady(true);
    }
}

void LanternRack::enter() {
    for (Lantern& lantern : lanterns_) {
        if (isOffered(lantern)) lantern.enter();
    }
}

void LanternRack::tick() {
    for (Lantern& lantern : lanterns_) {
        if (lantern.tick()) showSureLight();
    }
}

void LanternRack::tickSecond() {
    for (Lantern& lantern : lanterns_) lantern.updateOdbcLanternAniNormal();
    // The check passes when the count reaches 4. If no lantern shows a price then, the count is
    // not restarted and the next chance comes at 9.
    if (++hintSeconds_ % 5 != 4 || std::ranges::none_of(lanterns_, &Lantern::showsPrice)) return;
    hintSeconds_ = 0;

    std::vector<Lantern*> offered;
    for (const BubbleType colour : hintOrder) {
        if (Lantern* lantern = find(colour); isOffered(*lantern)) offered.push_back(lantern);
    }
    // A single offered lantern swings each time; among several, one is drawn at random.
    if (offered.size() == 1) offered.front()->hint();
    if (offered.size() > 1) offered[engine::random().below(static_cast<int>(offered.size()))]->hint();
}

void LanternRack::updateBird() {
    for (Lantern& lantern : lanterns_) lantern.updateBird();
}

void LanternRack::showSureLight() {
    // A fade begun just before has a hide pending under this tag, which would switch the new glow
    // off.
    lanternGlow_->stopActions(glowFadeTag);
    lanternGlow_->setVisible(true);
    hud_.root->loop(glowFrames);
}

void LanternRack::ByBgLight() {
    const auto isFull = [](const Lantern& lantern) { return lantern.slot.isFull; };
    // The glow belongs to all the lanterns together: using one of two full ones leaves it on.
    if (!lanternGlow_->visible() || std::ranges::any_of(lanterns_, isFull)) return;
    hud_.root->play(glowFadeFrames);
    lanternGlow_->after(
        glowFadeFrames.seconds(), [this] { lanternGlow_->setVisible(false); }, glowFadeTag);
}

// Charging.

void LanternRack::flySpark(BubbleType colour, Vec2 from) {
    Lantern* lantern = find(colour);
    if (!lantern || lantern->slot.isFull) return;
    // A spark 700 units away takes 0.001 * 700 = 0.7 seconds.
    const float flight = (lantern->kind.place - from).length() * secondsPerUnit;
    // Of several sparks under way the longest flight counts, so the charge is not added before the
    // last one lands.
    lantern->chargeDelay = std::max(lantern->chargeDelay, flight);
    ParticleSystem* spark = addParticles(&hud_.layer, lantern->kind.sparkFile, {.at = from, .z = sparkZ});
    spark->setDuration(flight + 0.3f);
    spark->run(moveTo(flight, lantern->kind.place));
}

void LanternRack::charge(BubbleType colour, bool dropped) {
    Lantern* lantern = find(colour);
    if (!lantern || lantern->slot.isFull) return;
    // Reads the delay that flySpark has stored, so the sparks must be sent before this call. The
    // delay is cleared on landing, and later sparks start from zero.
    hud_.layer.after(lantern->chargeDelay, [this, lantern, dropped] {
        lantern->chargeDelay = 0;
        lantern->slot.charge(lantern->kind.colour, hud_.play.levelIndex, dropped);
    });
}

void LanternRack::flyItem(BubbleType kind, Vec2 from) {
    constexpr float wait = 0.4f;
    // A purple item flies to the red lantern, but fills nothing.
    Lantern* lantern = find(kind == BubbleType::purple ? BubbleType::red : kind);
    if (!lantern) return;
    const Vec2 target = lantern->kind.place;
    const float flight = (target - from).length() * secondsPerUnit;
    const auto arrive = [this, lantern, kind, target] {
        // For a purple item the kind differs from the red lantern's colour, so only the particles
        // play.
        if (kind == lantern->kind.colour) lantern->slot.fillCompletely();
        addParticles(&hud_.layer, "zemko_padis_farmland.plist", {.at = target, .z = itemZ});
    };
    ParticleSystem* item = addParticles(&hud_.layer, "zemko_paban_match.plist", {.at = from, .z = itemZ});
    item->setDuration(wait + flight);
    item->run(sequence(delay(wait), moveTo(flight, target)));
    // The same 0.4 seconds plus flight that the item needs, so the lantern fills as it lands.
    hud_.layer.after(wait + flight, arrive);
}

void LanternRack::SharedDarkPowers() {
    for (Lantern& lantern : lanterns_) {
        // Must be asked before the slot is emptied, or no lantern would play its release.
        if (lantern.slot.isFull) lantern.release();
        lantern.showReady(false);
        lantern.slot.empty();
        if (lantern.slot.chargeRate == 0) continue;
        addParticles(&hud_.layer, "zemko_paima_take.plist", {.at = lantern.kind.place, .z = sparkZ});
    }
    // Comes after the loop because the glow stays while any lantern is full.
    ByBgLight();
}

void LanternRack::initCollectWeighLantern() {
    for (Lantern& lantern : lanterns_) lantern.slot.firstChargeShown = false;
}

// Using.

void LanternRack::tap(Lantern& lantern) {
    // The listener must be set by the time a lantern can be tapped. A refused tap still closes the
    // swap options.
    if (!hud_.menuCanSickleave() || !hud_.listener->gameConcurrencyNotifyBtnFunction()) return;
    if (hud_.gates.colourTipPending) return;
    playSoundSurvey(Sounds::click);
    hud_.guides.hidePointerAt(lantern.kind.place);

    // An empty or part-filled lantern is offered for coins, a full one with a pending tip is used
    // in its lesson, and any other full one opens the dialog at price 0.
    if (!lantern.slot.isFull) return offerForCoins(lantern);
    if (lantern.slot.tipPending) return tapInLesson(lantern);
    sendMesseageWizardAndroid(JavaMessage::interstitialAd);
    hud_.listener->gamePropConstructorShowBuyLonelyTypePanel(lantern.kind.booster, 0);
}

void LanternRack::tapInLesson(Lantern& lantern) {
    const int level = hud_.play.levelIndex;
    const ShowBuyToolType kind = lantern.kind.booster;
    // endTip stands first so that the tip ends on every level. On level 9 the pair guide waits
    // until both red and green have been used.
    if (endTip(lantern) && level == pairLessonLevel) hud_.guides.showTipsInterviewLayer(ShowTipsGuideType::firePair);
    // The first lantern of all is explained by the dialog.
    if (level == redLessonLevel) return hud_.listener->gamePropConstructorShowBuyLonelyTypePanel(kind, 0);
    // This path skips the dialog, so the use is reported and remembered here.
    sendStatistics(booster(kind).usedEvent());
    Key::boosterUsed.set(true);
    hud_.scene.buyOkType(kind, BoosterOffer::one);
}

void LanternRack::offerForCoins(Lantern& lantern) {
    const BubbleType colour = lantern.kind.colour;
    // A colour that is already loaded cannot be bought a second time.
    if (hud_.board().isLanternLoaded(colour)) return;
    int price = lanternPrice(colour, hud_.contentTier);
    if (colour == BubbleType::red) {
        hud_.guides.closeTips();
        if (redIsFree(hud_.play.levelIndex)) {
            price = 0;
            // The free lantern is spent as soon as it is offered, and later levels no longer start
            // with a full red one either.
            firstUseRed.set(false);
        }
    }
    hud_.listener->gamePropConstructorShowBuyLonelyTypePanel(lantern.kind.booster, price);
    if (colour == BubbleType::blue) endTip(lantern);
}

bool LanternRack::endTip(Lantern& lantern) {
    // The exchange clears this lantern's tip in any case. The result is true only if the tip was
    // pending and no other is left: with red and green pending, ending red gives false and ending
    // green then gives true.
    if (!std::exchange(lantern.slot.tipPending, false) || !checkModifierRoosterLastUsed()) return false;
    hud_.guides.closeTips();
    return true;
}

void LanternRack::use(ShowBuyToolType sold) {
    // The kind must belong to a lantern of the rack, since the result is dereferenced unchecked.
    Lantern& lantern = *std::ranges::find(lanterns_, sold, [](const Lantern& each) { return each.kind.booster; });
    // A full lantern spends its own charge; otherwise the shot was bought and the slot keeps
    // whatever charge it had.
    if (lantern.slot.isFull) {
        lantern.slot.drain();
        lantern.release();
        hud_.gates.lanternInUse = true;
    } else {
        if (hud_.board().isLanternLoaded(lantern.kind.colour)) return;
        // Bought in the purchase dialog, which has reported the purchase.
        showSureLight();
        Key::boosterUsed.set(true);
    }
    playSoundSurvey(useSound);
    MrsSwingLanternAni(lantern);
    if (sold == ShowBuyToolType::redLantern) hud_.layer.after(0.5f, [] { playSoundSurvey(redSound); });
    // Loading waits 1.4 seconds, until the light's second arrival at 1.25 seconds is over.
    hud_.layer.after(loadSeconds, [this, &lantern] {
        // Asked only now: a bought lantern may have filled up in the meantime, and then it shows
        // as ready.
        lantern.showReady(lantern.slot.isFull);
        hintSeconds_ = 0;
        (hud_.listener->*lantern.kind.load)();
    });
    if (sold == ShowBuyToolType::blueLantern) endTip(lantern);
}

void LanternRack::MrsSwingLanternAni(Lantern& lantern) {
    constexpr float wait = 0.5f, flight = 0.4f, echo = 0.35f;
    ParticleSystem* light = addParticles(&hud_.layer, lantern.kind.flightFile, {.at = lantern.kind.place, .z = sparkZ});
    light->setDuration(wait + flight + echo);
    light->run(sequence(delay(wait), moveTo(flight, LevelPlace::launcher)));
    lantern.flare(0.1f, 0.3f);

    const Action arrive = call([this, &lantern] { hud_.board().lanternSoapNepalBubblePlist(lantern.kind.shot); });
    // The board's effect plays twice, at 0.5 + 0.4 = 0.9 seconds and again 0.35 later, at 1.25.
    hud_.layer.run(sequence(delay(wait + flight), arrive, delay(echo), arrive));
    // Touches stay off for 1.5 seconds, just past the loading at 1.4, so the player cannot act on
    // the board before the lantern is in.
    hud_.board().setDisable();
    hud_.layer.after(touchReturnsSeconds, [this] { hud_.setCanPlace(); });
}
