/*
 * Emits particles in bursts or as a stream, and draws them from a formula of their age instead of
 * moving them step by step. A particle stores its birth time, life, origin, heading and a seed,
 * from which draw() derives the rest on each frame. Emission, expiry and drawing must be given
 * times from the same clock.
 */
#include "engine/particles/emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/gfx/pictures.h"

namespace engine {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr float swaysPerSecond = 0.7f;

/// Apart from the game's generator, so that particles never change play.
PerRun<Random> seeds;

float pick(Random& chance, Range range) {
    return chance.between(range.low, range.high);
}

template <class T>
const T& pick(Random& chance, const std::vector<T>& choices) {
    // `choices` must not be empty.
    return choices[chance.below(static_cast<int>(choices.size()))];
}

// Reads the curve between its two nearest points: for {0, 1, 0} and progress 0.25 the place is
// 0.5, halfway from 0 to 1, which gives 0.5. At progress 1 the last point serves as both.
float along(const std::vector<float>& curve, float progress) {
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<size_t>(place);
    return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - static_cast<float>(before));
}

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

/// Motion under gravity and a drag in proportion to speed.
Flight fly(const ParticleStyle& style, Vec2 launch, float age) {
    const Vec2 gravity{0, -style.gravity};
    if (style.drag <= 0) return {launch * age + gravity * (age * age / 2), launch + gravity * age};
    // The gap to the terminal velocity shrinks by the factor `left`: a drag of 2 leaves 1/e of it
    // after 0.5 seconds.
    const Vec2 terminal = gravity / style.drag;
    const float left = std::exp(-style.drag * age);
    return {terminal * age + (launch - terminal) * ((1 - left) / style.drag), terminal + (launch - terminal) * left};
}

}  // namespace

void Emitter::burst(double now, Vec2 origin) {
    // Each has a sector of its own, since a few particles left to chance would bunch up.
    const auto count = static_cast<float>(style_->burst);
    for (float i = 0; i < count; ++i) emit(now + style_->delay, origin, {i / count, (i + 1) / count});
    lastOrigin_ = origin;
}

void Emitter::stream(double now, float seconds, Vec2 origin) {
    const float due = style_->rate * seconds;
    for (owed_ += due; owed_ >= 1;) {
        // Spreads births over the step: a rate of 30 for 0.05 seconds adds 1.5, so with nothing
        // owed before, one is born a third of the step ago, a third of the way back to the last
        // origin, and 0.5 is carried over.
        const float ago = --owed_ / due;
        emit(now - ago * seconds, lerp(origin, lastOrigin_, ago), {0, 1});
    }
    lastOrigin_ = origin;
}

void Emitter::emit(double born, Vec2 origin, Range headings) {
    const auto seed = static_cast<std::uint64_t>(seeds->next());
    particles_.push_back({born, pick(*seeds, style_->life), origin, pick(*seeds, headings), seed});
}

void Emitter::dropExpired(double now) {
    // A particle still waiting for its delay has a negative age and stays.
    std::erase_if(particles_, [now](const Particle& particle) { return now - particle.born >= particle.life; });
}

void Emitter::draw(const DrawContext& context, double now) {
    if (frames_.empty()) {
        for (const std::string& name : style_->pictures) frames_.push_back(frameNamed(name));
    }
    for (const Particle& particle : particles_) {
        if (now >= particle.born) draw(context, particle, static_cast<float>(now - particle.born));
    }
}

void Emitter::draw(const DrawContext& context, const Particle& particle, float age) const {
    const ParticleStyle& style = *style_;
    // The same seed gives the same picks on every frame. Adding, skipping or reordering one
    // changes those after it, so no pick may depend on the age.
    Random chance(particle.seed);
    const Frame& frame = pick(chance, frames_);
    if (!frame || frame->size.width <= 0) return;

    const float angle = toRadians(std::lerp(style.angle.low, style.angle.high, particle.heading));
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    const Flight flight = fly(style, direction * pick(chance, style.speed), age);
    const float phase = chance.between(0, fullTurn);
    Vec2 offset{pick(chance, style.x), pick(chance, style.y)};
    offset += direction * pick(chance, style.radius) + flight.offset;
    // Taking off sin(phase) makes the sway zero at birth.
    offset.x += style.sway * (std::sin(phase + age * swaysPerSecond * fullTurn) - std::sin(phase));

    float rotation = pick(chance, style.rotation);
    rotation += pick(chance, style.spin) * age;
    if (style.aligned) rotation -= toDegrees(std::atan2(flight.velocity.y, flight.velocity.x));

    const float progress = age / particle.life;
    // Turns a width into a scale: size 30 with a curve factor of 0.5, on a picture 60 wide, gives
    // 0.25.
    const float scale = pick(chance, style.size) * along(style.sizes, progress) / frame->size.width;
    const float squash = style.flutter > 0 ? std::cos(phase + age * style.flutter * fullTurn) : 1;

    // Keeps the turn and scale of the context but puts the particle where it was born, so it does
    // not follow a moving emitter.
    Transform atBirthplace = context.toWorld;
    atBirthplace.tx = particle.origin.x;
    atBirthplace.ty = particle.origin.y;
    const Transform pose = Transform::placing(offset, rotation, {scale, scale * squash}, frame->size.centre());
    const Paint paint{context.paint.color * pick(chance, style.colors),
                      context.paint.alpha * along(style.alphas, progress), style.additive};
    drawFrame({context.canvas, atBirthplace * pose, paint}, *frame, {{}, frame->size});
}

}  // namespace engine
