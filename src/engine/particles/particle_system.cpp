/*
 * Runs the emitters of one effect on a clock that starts at zero and moves only by the steps it is
 * given. A step emits first, then moves the clock to its end and drops what has expired by then.
 * Drawing just reads the clock.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

namespace engine {

ParticleSystem::ParticleSystem(std::string_view file) {
    const ParticleEffect& effect = ParticleEffect::load(file);
    duration_ = effect.duration;
    emitting_ = !effect.layers.empty();
    for (const auto& style : effect.layers) emitters_.emplace_back(style);
    setAnimated(true);
}

void ParticleSystem::restart() {
    started_ = clock_;
    emitting_ = !emitters_.empty();
}

int ParticleSystem::particleCount() const {
    int count = 0;
    for (const Emitter& emitter : emitters_) count += emitter.count();
    return count;
}

void ParticleSystem::animate(float seconds) {
    const auto elapsed = static_cast<float>(clock_ - started_);
    if (emitting_) {
        const Vec2 origin = toWorld({});
        // Emission may end within a step: with a duration of 1, 0.95 elapsed and a step of 0.1,
        // the span is 0.05. Being shorter than the step, it also ends the emission below.
        const float span = duration_ < 0 ? seconds : std::clamp(duration_ - elapsed, 0.0f, seconds);
        for (Emitter& emitter : emitters_) {
            if (elapsed == 0) emitter.burst(clock_, origin);
            emitter.stream(clock_ + span, span, origin);
        }
        emitting_ = span == seconds;
    }
    clock_ += seconds;
    for (Emitter& emitter : emitters_) emitter.dropExpired(clock_);
    if (removesItself_ && finished()) removeFromParent();
}

void ParticleSystem::draw(const DrawContext& context) {
    for (Emitter& emitter : emitters_) emitter.draw(context, clock_);
}

}  // namespace engine
