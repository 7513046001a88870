#pragma once

#include <string_view>
#include <vector>

#include "engine/particles/emitter.h"
#include "engine/scene/node.h"

namespace engine {

/// Particles from a .plist file, emitted at the node's position from its first step on stage. Once emitted they stay
/// where they are when the node or its ancestors move; they do follow its scale and rotation.
class ParticleSystem : public Node {
public:
    static constexpr float endless = -1;

    /// Each file is read once and remembered, so callers need no cache. A missing one makes a finished system.
    explicit ParticleSystem(std::string_view file);

    /// The seconds of emission, counted from its start, or `endless`. Emission that has ended stays ended.
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    /// Ends the emission; the particles live out their time.
    void stop() { emitting_ = false; }
    /// Emits from the start again.
    void restart();

    void setRemovesItself(bool whenFinished) { removesItself_ = whenFinished; }
    /// The emission has ended and the last particle is gone.
    bool finished() const { return !emitting_ && particleCount() == 0; }
    int particleCount() const;

protected:
    void animate(float seconds) override;
    void draw(const DrawContext& context) override;

private:
    std::vector<Emitter> emitters_;
    float duration_ = 0;
    double clock_ = 0;
    double started_ = 0;
    bool emitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
