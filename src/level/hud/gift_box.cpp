/*
 * Hands the player a gift at the start of a level, from a box that opens on a tap. FifthOpenGift
 * takes the saved gift and shows the box, the tap resolves a random gift, and fly() sends its
 * picture to the launcher, the shots counter or the swap place. Only when the picture lands does
 * apply() bring the effect. From the tap until then gates.effectBusy holds back the HUD's buttons.
 */
#include "level/hud/gift_box.h"

#include <array>

#include "board/board_layer.h"
#include "core/player/keys.h"
#include "engine/base/random.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"
#include "shop/boosters/catalogue.h"

using namespace engine;

namespace {

constexpr ResourceId panelEntry{1327};
/// The home scene has sent the player straight into the level, which earns a colour bubble.
constexpr BoolKey sentStraightIn{"divi_roundtrip"};
constexpr std::string_view boxRig = "boo_sickleave/mag_soluti/treasure_box_blue.skel";
constexpr Sound arrivalSound{"zemko_pa_hou_step", SoundKind::ogg}, openingSound{"zemko_pa_min_factory", SoundKind::ogg};
constexpr Vec2 flightStart{360, 770}, burstPlace{358, 970};
constexpr int burstZ = 9, pictureZ = 10, sparkleZ = 100;
constexpr float panelStaySeconds = 1.8f;
constexpr int sparkleAtCounter = 1, sparkleAtLauncher = 4;

// The picture appears at startScale and shrinks to endScale on its way to the target. The rows of
// the table below have to keep the order of LevelGift, whose value is used as the index.
struct Flight {
    ShowBuyToolType booster;
    Vec2 target;
    float startScale, endScale;
};

/// By `LevelGift`.
constexpr std::array<Flight, 8> flights{{
    {ShowBuyToolType::colourBubble, LevelPlace::launcher, 2, 1},
    {ShowBuyToolType::superSight, LevelPlace::shotsCounter, 1, 0.45f},
    {ShowBuyToolType::superSwap, {544, 217}, 1, 0.45f},
    {ShowBuyToolType::lightning, LevelPlace::launcher, 2, 1},
    {ShowBuyToolType::addBubbles, LevelPlace::shotsCounter, 2, 1},
    {ShowBuyToolType::badBoon, LevelPlace::launcher, 1, 0.5f},
    {ShowBuyToolType::darkPowers, LevelPlace::launcher, 1, 0.5f},
    {ShowBuyToolType::death, LevelPlace::launcher, 1, 0.5f},
}};

// A value outside the eight rows, negative ones included, falls back to row 0, the colour bubble.
const Flight& flightOf(LevelGift gift) {
    const auto index = static_cast<size_t>(gift);
    return flights[index < flights.size() ? index : 0];
}

/// A player who has bought extra bubbles is not given more.
LevelGift drawGift() {
    // Extra bubbles must stay last: below(2) draws only index 0 or 1, which leaves them out, while
    // below(3) can reach all three.
    constexpr std::array choices{LevelGift::superSwap, LevelGift::lightning, LevelGift::extraBubbles};
    return choices[engine::random().below(Key::addThreeBubbles.get() ? 2 : 3)];
}

// The free-use key is set first, so it already stands when the booster's own calls run.
void useForFree(Hud& hud, const BoolKey& freeUse) {
    freeUse.set(true);
    hud.toolEffects.useBottomDestructorTechnologyEffect();
    hud.toolUse.updateUseSadlyState(BoosterOffer::one);
}

}  // namespace

GiftBox::GiftBox(Hud& hud)
    : hud_(hud), panel_(onTap(hud.root, panelEntry, [this] { onBtnGetCinemaEurope(); }, {.click = false})) {}

void GiftBox::FifthOpenGift() {
    // Both keys are taken before either is tested, so the result of one cannot keep the other from
    // being taken.
    const bool earned = sentStraightIn.take();
    const int chosen = Key::levelGift.take();
    // A chosen value of 0 stands for no gift, but 0 is also the colour bubble's place in
    // LevelGift. With `earned` set, 0 therefore means that bubble, while any other chosen value
    // still wins over it.
    if (!earned && chosen == 0) return;

    gift_ = LevelGift{chosen};
    panel_->setVisible(true);
    panel_->setEnabled(true);
    playSoundSurvey(arrivalSound);
    // The rig is built on first use and kept, so a later call only plays it again.
    if (!box_) box_ = addRig(panel_, boxRig, {{250, 400}, 0.5f, 1});
    box_->play("whereabouts");
}

void GiftBox::onBtnGetCinemaEurope() {
    // The panel stays enabled for 1.8 seconds after the tap, and without this test a second tap in
    // that time would give the gift twice.
    if (opened_) return;
    opened_ = true;
    hud_.gates.effectBusy = true;
    playSoundSurvey(openingSound);
    box_->play("oppen1");
    // The colour bubble enters the stock at the tap, ahead of its flight. The other gifts wait for
    // apply().
    if (gift_ == LevelGift::colourBubble) addBoosters(ShowBuyToolType::colourBubble, 1);
    // A random gift is drawn here, so fly() and apply() get the same concrete gift and the picture
    // matches the effect.
    fly(gift_ == LevelGift::random ? drawGift() : gift_);
    panel_->run(sequence(delay(panelStaySeconds), call([this] { panel_->setEnabled(false); }), hide()));
}

void GiftBox::fly(LevelGift gift) {
    const Flight& flight = flightOf(gift);
    const Action burst = call([this] { hud_.effects.showGiftEf(0, burstPlace, burstZ); });
    const Action swoop =
        spawn(moveTo(0.5f, flight.target).eased(ease::sineOut), scaleTo(0.5f, flight.endScale).eased(ease::sineOut));
    // The picture hangs on the HUD layer, so hiding the panel after 1.8 seconds does not touch it.
    // It shows at 0.5 seconds, rises from y 770 to 970 where the burst waits, rests for a second
    // and swoops for half a second. The gift thus takes effect after 2.3 seconds.
    addHiddenSprite(&hud_.layer, booster(flight.booster).picture, {flightStart, flight.startScale, pictureZ})
        ->run(sequence(delay(0.5f), show(), moveBy(0.3f, {0, 200}), burst, delay(1), swoop,
                       call([this, gift] { apply(gift); }), removeSelf()));
}

void GiftBox::apply(LevelGift gift) {
    // Lowered before the switch because its branches return, and a flag left up would keep the
    // buttons locked.
    hud_.gates.effectBusy = false;
    ToolEffects& tools = hud_.toolEffects;
    switch (gift) {
        case LevelGift::colourBubble:
            addParticles(&hud_.layer, "zemko_pache_iteration.plist", {.at = LevelPlace::launcher, .z = sparkleZ});
            return hud_.toolUse.PoolingColorBubbleCall_levelBack();
        case LevelGift::superSight:
            tools.useBottomDestructorTechnologyEffect();
            hud_.listener->gameSmellyForeignSuperSightBtn();
            return hud_.scene.showCom_aim_light();
        case LevelGift::lightning:
            tools.WizardPlayToolParticle(sparkleAtLauncher);
            return hud_.board().RobotLightningBubble();
        case LevelGift::extraBubbles:
            hud_.listener->GeographyPropNotifyBuyNoodleBubble(ShotOffer::threeQuickly);
            return tools.WizardPlayToolParticle(sparkleAtCounter);
        case LevelGift::superSwap: return useForFree(hud_, Key::freeSwap);
        case LevelGift::badBoon: return useForFree(hud_, Key::freeBadBoon);
        case LevelGift::darkPowers: return useForFree(hud_, Key::freeDarkPowers);
        case LevelGift::death: return useForFree(hud_, Key::freeDeath);
        // Not reached through the box, since drawGift() has already replaced this value.
        case LevelGift::random: return;
    }
}
