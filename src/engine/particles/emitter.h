#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/sprite_frame.h"
#include "engine/particles/effect.h"

namespace engine {

/// The particles of one style. A particle is only its birth and a seed: its pose at any age is worked out when it is
/// drawn, so that stepping costs next to nothing.
class Emitter {
public:
    explicit Emitter(std::shared_ptr<const ParticleStyle> style) : style_(std::move(style)) {}

    /// Emits the burst, at time `now` and a world position.
    void burst(double now, Vec2 origin);
    /// Emits at the style's rate for the `seconds` up to `now`, spread along the way that the origin has come.
    void stream(double now, float seconds, Vec2 origin);
    void dropExpired(double now);

    int count() const { return static_cast<int>(particles_.size()); }
    void draw(const DrawContext& context, double now);

private:
    struct Particle {
        double born;
        float life;
        Vec2 origin;
        float heading;  // Its place in the style's range of angles, 0 to 1.
        std::uint64_t seed;
    };

    void emit(double born, Vec2 origin, Range headings);
    void draw(const DrawContext& context, const Particle& particle, float age) const;

    std::shared_ptr<const ParticleStyle> style_;
    std::vector<Frame> frames_;  // Looked up when first drawn.
    std::vector<Particle> particles_;
    Vec2 lastOrigin_;
    float owed_ = 0;  // The fraction of a particle that the rate has left over.
};

}  // namespace engine
