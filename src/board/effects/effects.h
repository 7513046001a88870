#pragma once

#include <span>
#include <vector>

#include "board/effects/flipbook.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

/// Nodes that are made when first needed and then taken in turn. One that is taken again keeps its running actions.
template <class T, std::size_t capacity>
class NodePool {
public:
    T* take(auto makeNode) {
        if (next_ == nodes_.size()) nodes_.push_back(makeNode());
        return nodes_[std::exchange(next_, (next_ + 1) % capacity)];
    }

private:
    std::vector<T*> nodes_;
    std::size_t next_ = 0;
};

/// The passing sprites, numbers and particles of the board.
class Effects {
public:
    static constexpr int particleZ = 100;

    explicit Effects(engine::Node& layer) : layer_(layer) {}

    /// A particle system on the board that removes itself when it has finished.
    engine::ParticleSystem* particle(std::string_view file, engine::Vec2 position, int zOrder = particleZ,
                                     float scale = 1);
    void particles(std::span<const char* const> files, engine::Vec2 position, int zOrder = particleZ);
    /// A sprite on the board; whoever animates it also removes it.
    engine::Sprite* sprite(std::string_view frame, engine::Vec2 position, int zOrder, float scale = 1);
    engine::Sprite* hiddenSprite(std::string_view frame, engine::Vec2 position, int zOrder, float scale = 1);

    /// The next of the 200 spare sprites: hidden, upright and at scale 1.
    engine::Sprite* spareSprite(engine::Vec2 position);
    /// Plays a flipbook at a point, on a spare sprite.
    void bubbleAniParallel(engine::Vec2 position, float delay, const Flipbook& frames, float scale = 1);

    /// A new hidden label for points.
    engine::DigitLabel* pointsLabel(int zOrder);
    /// The next of the 400 spare ones.
    engine::DigitLabel* sparePointsLabel();

    /// Smoke that goes on until `endSmoke`.
    void showSmokeParticleUnless(engine::Vec2 position);
    void endSmoke();

    /// Counts one tick of the board.
    void tick() { ++ticksSinceBurstSound_; }
    /// Plays at most once in five ticks, however many bubbles burst.
    void playBurstSound();

private:
    engine::Node& layer_;
    NodePool<engine::Sprite, 200> sprites_;
    NodePool<engine::DigitLabel, 400> labels_;
    std::vector<engine::Ref<engine::ParticleSystem>> smoke_;
    int ticksSinceBurstSound_ = 0;
};

/// Shrinks a label to its size, then lets it rise and fade; `arrived` follows.
engine::Action risePoints(float delay, float riseSeconds, engine::Callback arrived);
