/*
 * Plays the shows of the boosters on the HUD's layer and applies their effects at the end of the
 * flight. `present` is the shared path for the extra bubbles and the lightning: it shuts
 * `effectBusy`, flies an icon to its target and runs the `arrival` action it was given. It never
 * opens that gate again, so each arrival has to. Super sight has a show of its own, which holds
 * touches back with a shield instead.
 */
#include "level/hud/tools/tool_effects.h"

#include <array>

#include "board/board_layer.h"
#include "core/player/keys.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

constexpr Sound toolSound{"zemko_pa_can_raw", SoundKind::ogg}, boosterSound{"zemko_pa_ame_platform", SoundKind::ogg};
constexpr int effectZ = 100, atCounter = 1, atLauncher = 4;
constexpr Vec2 burstPlace{358, 646}, iconPlace{40, 40};
/// The `ShotOffer`s of the two extra bubbles alone, and together with the three.
constexpr int twoBubbles = -3, fiveBubbles = -4;

struct ToolParticle {
    std::string_view file;
    float scale;
    int z;
    float shiftX = 0;  ///< Sideways from the shots counter; none at the launcher.
};
constexpr std::array<ToolParticle, 3> toolParticles{{
    {"compile/zemko_pafou_row.plist", 1, 0},
    {"compile/zemko_padat_building.plist", 1, 2, -4},
    {"compile/zemko_papri_wet.plist", 1.5f, 2},
}};

}  // namespace

void ToolEffects::useBottomDestructorTechnologyEffect() {
    hud_.layer.after(0.1f, [] { playSoundSurvey(toolSound); });
}

void ToolEffects::WizardPlayToolParticle(int kind) {
    if (kind < atCounter || kind >= atLauncher + std::ssize(toolParticles)) return;
    // The kinds run through the same three particles twice: kind 5 gives index 4 % 3 = 1, the
    // second particle, but at the launcher and without its sideways shift. Kinds outside 1 to 6
    // play nothing.
    const ToolParticle& particle = toolParticles[(kind - 1) % toolParticles.size()];
    const Vec2 at = kind < atLauncher ? LevelPlace::shotsCounter + Vec2{particle.shiftX, 0} : LevelPlace::launcher;
    addParticles(&hud_.layer, particle.file, {at, particle.scale, particle.z});
}

void ToolEffects::useMapSuperSightTeamwork() {
    playSoundSurvey(boosterSound);
    hud_.scene.dimMask().setVisible(true);
    // It takes every touch while the show runs.
    auto* shield = hud_.layer.addChild(make<Button>("tea_symbol.png"), effectZ);
    shield->setSize({720, 1600});
    shield->setPosition(LevelPlace::centre);

    Sprite* rays = addHiddenSprite(&hud_.layer, "yip_container.png", {LevelPlace::centre, 0.2f, effectZ});
    // The turning has no end of its own; it stops when the other sequence removes the sprite after
    // 2.1 seconds.
    rays->run(repeatForever(rotateBy(5, 360)));
    rays->run(sequence(show(), scaleTo(0.5f, 1), delay(1), spawn(scaleTo(0.6f, 0.2f), fadeOut(0.6f)), removeSelf()));

    // Runs once the icon has faded, 2.4 seconds in. Only then do the dimming and the shield go, so
    // no touch gets through before the aim light is on.
    const auto finish = [this, shield] {
        hud_.scene.dimMask().setVisible(false);
        hud_.scene.showCom_aim_light();
        shield->removeFromParent();
    };
    addHiddenSprite(&hud_.layer, "just/destination/comp_pink.png", {{350, 640}, 0.2f, effectZ})
        ->run(sequence(show(), scaleTo(0.5f, 1.13f), delay(1),
                       spawn(scaleTo(0.6f, 0.45f), moveTo(0.6f, LevelPlace::launcher)), fadeOut(0.3f), call(finish),
                       removeSelf()));
}

void ToolEffects::present(std::string_view icon, Vec2 target, int firstParticle, const Action& arrival) {
    playSoundSurvey(boosterSound);
    hud_.gates.effectBusy = true;
    hud_.effects.showGiftEf(0.2f, burstPlace, effectZ);
    Sprite* holder =
        addHiddenSprite(&hud_.layer, "just/destination/comp_generate.png", {LevelPlace::centre, 0.5f, effectZ});
    addSurferSpiritCenterPoint(holder, icon, iconPlace);

    const auto particle = [this, firstParticle](int next) {
        return call([this, kind = firstParticle + next] { WizardPlayToolParticle(kind); });
    };
    // Particles 1 and 2 start halfway through the flight and particle 0 on landing. From
    // `atCounter` that makes kinds 2 and 3, then 1.
    const Action flight = spawn(scaleTo(0.5f, 1), moveTo(0.5f, target).eased(ease::quartIn),
                                sequence(delay(0.25f), particle(1), particle(2)));
    // Landing comes 1.6 seconds after the start. The holder is hidden but not yet removed, because
    // it still has to run `arrival`, which may take seconds.
    holder->run(sequence(show(), scaleTo(0.2f, 2.2f), scaleTo(0.1f, 2), delay(0.8f), flight, particle(0), hide(),
                         arrival, removeSelf()));
}

void ToolEffects::DirtyToolAdd3ContributionEf(bool lightningFollows) {
    // Five needs both keys; the key for three more counts for nothing without the one for two, and
    // then the plain offer of three applies. The choice is captured now, so keys changed during
    // the flight do not alter it.
    const bool two = Key::addTwoBubbles.get(), five = two && Key::addThreeBubbles.get();
    const auto add = [this, lightningFollows,
                      offer = five  ? fiveBubbles
                              : two ? twoBubbles
                                    : ShotOffer::threeQuickly] {
        // With lightning to follow, the gate stays shut after the bubbles land, and
        // `useToolLightningJoin` opens it two seconds after its own strike.
        hud_.gates.effectBusy = lightningFollows;
        hud_.listener->GeographyPropNotifyBuyNoodleBubble(offer);
    };
    present(five  ? "add_bubble5.png"
            : two ? "add_bubble.png"
                  : "just/destination/comp_first.png",
            LevelPlace::shotsCounter, atCounter, call(add));
}

void ToolEffects::useToolLightningJoin() {
    present("just/destination/comp_zero.png", LevelPlace::launcher, atLauncher,
            sequence(call([this] { hud_.board().RobotLightningBubble(); }), delay(2),
                     call([this] { hud_.gates.effectBusy = false; })));
}
