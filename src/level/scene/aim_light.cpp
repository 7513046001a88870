/*
 * Shows where the player aims, with an arrow, a glow and a ring at the launcher. The flags
 * `glowOn_` and `arrowOn_` say what super sight keeps on, apart from what is visible at the
 * moment. Hiding leaves the flags alone, so `blink` can restore the nodes, while `reset` clears
 * both.
 */
#include "level/scene/aim_light.h"

using namespace engine;

namespace {

constexpr float ringSeconds = 3, ringStartScale = 0.2f;

std::string_view arrowFrame(BubbleType kind) {
    switch (kind) {
        case BubbleType::blue: return "min_facto_fork.png";
        case BubbleType::yellow: return "cor_each_board.png";
        case BubbleType::green: return "pil_solve_call.png";
        case BubbleType::purple: return "dec_natio_grass.png";
        case BubbleType::cyan: return "sin_worke_airconditioner.png";
        default: return "egg_gener_costume.png";
    }
}

void hideFor(Node* node, float seconds) {
    node->setVisible(false);
    // A new blink replaces the wait of an earlier one, which would otherwise show the node too
    // soon.
    runInstead(node, sequence(delay(seconds), show()));
}

}  // namespace

AimLight::AimLight()
    : ring_(addHiddenSprite(this, "yip_container.png", {})),
      glow_(add<ParticleSystem>("compile/zemko_paoce_digest.plist")),
      arrow_(addHiddenSprite(this, arrowFrame(BubbleType::red), {})) {
    setPosition(LevelPlace::launcher);
    glow_->setScale(1.3f);
    // Anchored at the middle of its foot, the arrow turns about the launcher.
    arrow_->setAnchor({0.5, 0});
    arrow_->setName("aim_arrow");
    hideAll();
}

void AimLight::reset() {
    glowOn_ = arrowOn_ = false;
    // Drops the wait begun by `turnOn`, or the glow could still appear after the reset.
    stopAllActions();
    hideAll();
}

void AimLight::turnOn() {
    arrowOn_ = true;
    arrow_->setVisible(true);
    showMatchingBubbleEf();
    // The glow follows after 3.15 seconds, just past the ring's 3. `glowOn_` is set only then, so
    // a blink in between cannot show it early.
    after(ringSeconds + 0.15f, [this] {
        glowOn_ = true;
        glow_->setVisible(true);
    });
}

void AimLight::showMatchingBubbleEf() {
    ring_->setScale(ringStartScale);
    // The ring is hidden before `fadeIn(0)` restores its opacity, ready for the next run.
    runInstead(ring_, sequence(show(), spawn(fadeOut(ringSeconds), scaleTo(2, 0.4f), rotateBy(ringSeconds, 720)),
                               hide(), fadeIn(0)));
}

void AimLight::pointAt(float radians) {
    arrow_->setVisible(true);
    arrow_->setRotation(toDegrees(radians));
}

void AimLight::showKind(BubbleType kind, bool special) {
    arrow_->setFrame(special ? "cha_two_p_moscow.png" : arrowFrame(kind));
}

void AimLight::lowerArrow() {
    if (!arrowOn_) arrow_->setVisible(false);
}

void AimLight::hideAll() {
    // A blink still waiting would show the node again.
    glow_->stopAllActions();
    arrow_->stopAllActions();
    setAllVisible({glow_, arrow_}, false);
}

void AimLight::blink(float glowSeconds, float arrowSeconds) {
    if (glowOn_) hideFor(glow_, glowSeconds);
    if (arrowOn_) hideFor(arrow_, arrowSeconds);
}
