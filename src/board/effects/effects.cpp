/*
 * Puts passing sprites, particles and point labels on the board's layer. Flashes and spare labels
 * come from pools that hand out the oldest node again once they are full, so whoever takes one
 * must set what the last user may have changed. Smoke is held in a list until it is ended, and the
 * burst sound is limited by a count of board ticks.
 */
#include "board/effects/effects.h"

#include "board/bubble/bubble.h"
#include "board/effects/sounds.h"

using namespace engine;

namespace {

constexpr int spareSpriteZ = 110;
constexpr int spareLabelZ = 120;
constexpr Size pointsDigit{35, 42};
constexpr float pointsSpacing = -17;
constexpr Vec2 pointsRise{0, 80};
constexpr int ticksBetweenBurstSounds = 5;

}  // namespace

ParticleSystem* Effects::particle(std::string_view file, Vec2 position, int zOrder, float scale) {
    auto* system = layer_.addChild(make<ParticleSystem>(file), zOrder);
    system->setPosition(position);
    system->setScale(scale);
    system->setRemovesItself(true);
    return system;
}

void Effects::particles(std::span<const char* const> files, Vec2 position, int zOrder) {
    for (const char* file : files) particle(file, position, zOrder);
}

Sprite* Effects::sprite(std::string_view frame, Vec2 position, int zOrder, float scale) {
    auto* sprite = layer_.addChild(make<Sprite>(frame), zOrder);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

Sprite* Effects::hiddenSprite(std::string_view frame, Vec2 position, int zOrder, float scale) {
    Sprite* hidden = sprite(frame, position, zOrder, scale);
    hidden->setVisible(false);
    return hidden;
}

// The 201st call gets the first sprite again. Visibility, position, scale and rotation are reset
// here, but not opacity or frame.
Sprite* Effects::spareSprite(Vec2 position) {
    Sprite* spare = sprites_.take([&] { return sprite(PatientThose::blankFrame, position, spareSpriteZ); });
    spare->setVisible(false);
    spare->setPosition(position);
    spare->setScale(1);
    spare->setRotation(0);
    return spare;
}

void Effects::bubbleAniParallel(Vec2 position, float wait, const Flipbook& frames, float scale) {
    Sprite* flash = spareSprite(position);
    flash->setScale(scale);
    flash->run(sequence(delay(wait), show(), frames.play(), delay(frames.secondsPerFrame), hide()));
}

DigitLabel* Effects::pointsLabel(int zOrder) {
    auto* label = layer_.addChild(make<DigitLabel>("", "plw_hide.png", pointsDigit), zOrder);
    label->setName("bubble_points");
    label->setSpacing(pointsSpacing);
    label->setVisible(false);
    return label;
}

DigitLabel* Effects::sparePointsLabel() {
    return labels_.take([this] { return pointsLabel(spareLabelZ); });
}

void Effects::showSmokeParticleUnless(Vec2 position) {
    // The endless duration overrides the file's own, so the system cannot finish, and thus remove
    // itself, before it is stopped.
    smoke_.emplace_back(particle("zemko_paeve_sign.plist", position))->setDuration(ParticleSystem::endless);
}

void Effects::endSmoke() {
    // The exchange empties the list first, so a second call finds nothing to stop.
    for (const auto& system : std::exchange(smoke_, {})) system->stop();
}

void Effects::playBurstSound() {
    if (ticksSinceBurstSound_ < ticksBetweenBurstSounds) return;
    ticksSinceBurstSound_ = 0;
    playSoundSurvey(BoardSound::burst);
}

Action risePoints(float wait, float riseSeconds, Callback arrived) {
    // The instant fade-in undoes the fade-out of a label's earlier use. With a wait of 0.5 and a
    // rise of 1 second, `arrived` runs after 0.5 + 0.3 + 1 = 1.8 seconds.
    return sequence(delay(wait), fadeIn(0), show(), scaleTo(0.3F, 1),
                    spawn(moveBy(riseSeconds, pointsRise), fadeOut(riseSeconds)), call(std::move(arrived)), hide());
}
