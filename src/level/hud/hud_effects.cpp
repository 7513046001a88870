/*
 * Plays short effects over the board, mostly as sprites that start hidden, run one action sequence
 * on the HUD's layer and remove themselves at its end. Two effects keep a node between calls: the
 * saved-panda caption is one label, found at construction and restored after each run, and the
 * almost-there notice is a layout held in a pointer until it is closed. Places fixed here are
 * shifted for tall screens, while points passed in by callers are used as they are.
 */
#include "level/hud/hud_effects.h"

#include <utility>

#include "core/screen.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId pandaSavedLabel{1116}, almostThereLayout{1379};
constexpr TextId pandaSavedText{115}, almostThereText{213};
constexpr Frames almostThereFrames{0, 92};
constexpr Vec2 targetIconPlace{527.17, 1193.89}, pandaSavedPlace{360, 600};
constexpr float pandaSecondsPerUnit = 0.002f;
constexpr int almostThereZ = 5, tokenZ = 20, flightZ = 100;
constexpr int blastFrames = 14;

/// Keeps a point at the same distance from the top of a tall screen.
Vec2 fromTop(Vec2 point) {
    return point + Vec2{0, getPosYT()};
}

}  // namespace

HudEffects::HudEffects(Hud& hud) : layer_(hud.layer), pandaSaved_(nodeIn<Label>(hud.root, pandaSavedLabel)) {}

void HudEffects::updateBird() {
    setTextTonight(pandaSaved_, pandaSavedText);
}

void HudEffects::flyPanda(Vec2 from, Vec2 to, float wait) {
    // The speed is constant, so time grows with distance: 500 units take 0.002 * 500 = 1 second.
    const float seconds = pandaSecondsPerUnit * from.distanceTo(to);
    // The face grows to 2 in the first quarter of the flight and is back at 1 after three
    // quarters, so it lands at normal size.
    const Action flight = spawn(sequence(scaleTo(seconds / 4, 2), scaleTo(seconds / 2, 1)), moveTo(seconds, to));
    addHiddenSprite(&layer_, "pra_very_immutable.png", {from, 0.1f, flightZ})
        ->run(sequence(delay(wait), show(), scaleTo(0.3f, 1.3f), delay(0.1f), flight,
                       call([this] { showInteractsTargetParticle(); }), removeSelf()));
}

void HudEffects::showInteractsTargetParticle() {
    addParticles(&layer_, starSparks, {.at = fromTop(targetIconPlace), .z = flightZ});
}

void HudEffects::showPandaSaved() {
    // Needed on every showing, because the last run left the label 70 units higher.
    pandaSaved_->setPosition(fromTop(pandaSavedPlace));
    // A second sequence started now would take a half-grown scale for the resting one.
    if (pandaSaved_->actionCount() > 0) return;
    updateBird();
    const float fitted = pandaSaved_->scaleX();
    // The fade-in runs while the label is hidden; it restores the opacity that fadeOut used up,
    // ready for the next showing.
    pandaSaved_->run(sequence(show(), scaleTo(0.1f, 1.15f * fitted), scaleTo(0.1f, fitted),
                              spawn(moveBy(1, {0, 70}), fadeOut(1)), hide(), fadeIn(0.01f)));
}

void HudEffects::showAlmostThere() {
    // The pointer is set for as long as the notice is up, so repeated calls add no second one.
    if (almostThere_) return;
    almostThere_ = layer_.addChild(make<Layout>(almostThereLayout), almostThereZ);
    almostThere_->setY(getPosY());
    setTextTonight(almostThere_, LevelEntry::caption, almostThereText);
    almostThere_->play(almostThereFrames);
    addParticles(almostThere_, "res/software/log_aeroplane.plist", {.at = {352.25, 970.07}, .z = -1});
    addParticles(almostThere_, "res/software/log_equivalent.plist", {.at = {362.25, 960.07}, .z = -1});
    almostThere_->after(almostThereFrames.seconds() + 0.1f, [this] { ClsAlmostThere(); });
}

void HudEffects::ClsAlmostThere() {
    // The pointer is cleared along with the removal, so closing twice does nothing and the notice
    // can be shown again.
    if (almostThere_) std::exchange(almostThere_, nullptr)->removeFromParent();
}

void HudEffects::flyShotsToken(float wait, bool gain, Vec2 from, Vec2 to, float seconds) {
    const char* frame = gain ? "ass_progr_combinatorial.png" : "can_stir_serialization.png";
    // The wait comes after the token has grown, so it is seen resting at its start before it
    // flies.
    addHiddenSprite(&layer_, frame, {from, 0.5f, tokenZ})
        ->run(sequence(show(), scaleTo(0.2f, 1), delay(wait), moveTo(seconds, to), scaleTo(0.3f, 0), removeSelf()));
}

void HudEffects::showGiftEf(float wait, Vec2 at, int z) {
    const FrameAnimation blast = addAnimation("imgboom_", blastFrames, 0.05f, "imgboom");
    addHiddenSprite(&layer_, "imgboom_1.png", {at, 1.15f, z})
        ->run(sequence(delay(wait), show(), animate(blast), removeSelf()));
    // The light shares the blast's wait and lasts 0.45 + 0.25 = 0.7 seconds after it.
    addHiddenSprite(&layer_, "img_light.png", {at, 0.2f, z})
        ->run(sequence(delay(wait), show(), scaleTo(0.45f, 1.15f), spawn(scaleTo(0.25f, 0.2f), fadeOut(0.25f)),
                       removeSelf()));
}
