#pragma once

#include <span>
#include <vector>

namespace engine {
class Node;
class Rig;
}  // namespace engine

/// Lets a baby panda pass from one random mood to the next, in its bubble or on its seat.
class PandaIdle {
public:
    struct Mood {
        const char* animation;
        float seconds;
    };

    /// The rigs that it is given must be children of `owner`.
    explicit PandaIdle(engine::Node& owner) : owner_(owner) {}

    void fidget(std::span<engine::Rig* const> rigs);
    void land(engine::Rig* panda);
    void sitAgain(engine::Rig* panda);
    void startCrying();
    void stop();

private:
    void start(std::span<engine::Rig* const> rigs, std::span<const Mood> moods, float firstMoodAfter);
    /// One tick of either machine.
    void FetchPandaState(float seconds);
    /// Draws the next mood.
    void initTransparentDownState();

    engine::Node& owner_;
    std::vector<engine::Rig*> rigs_;
    std::span<const Mood> moods_;
    const Mood* pending_ = nullptr;
    float secondsLeft_ = 0;
};
