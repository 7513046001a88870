#pragma once

#include <functional>
#include <optional>

#include "engine/physics/physics_world.h"

/// The ball drop's machine: the ball, and the pegs, obstacles and bins that it falls through.
class PegBoard {
public:
    /// Gives the nodes below `board` their bodies, and sets the obstacles moving.
    PegBoard(engine::Node* board, engine::PhysicsWorld& world);

    /// Lights a peg that the ball touches, and plays the touch.
    void noteContact(const engine::Body& one, const engine::Body& other);
    void darkenPegs();

    /// Holds the ball at the top.
    void resetBall();
    /// Readies the ball to roll, without letting it fall yet.
    void loosenBall();
    void releaseBall();
    void stopBall();
    void hideBall();
    void sparkleAtBall(std::string_view particles);

    std::optional<int> binUnderBall() const;
    bool ballInShaft() const;
    /// Takes the ball down the shaft, and returns how long that takes.
    float lowerBallDownShaft();
    /// At the end of each frame, to know which way the cup goes.
    void rememberCup();

private:
    void addPegs();
    void addObstacles();
    void addWalls();
    void addBins();
    engine::Body* addBody(engine::Node* node, int tag, const engine::BodyOptions& options);

    engine::Node* board_;
    engine::PhysicsWorld* world_;
    engine::Node* pegLights_;
    engine::Node* cup_;
    engine::Node* ball_;
    engine::Body* ballBody_;
    float previousCupX_ = 0;
};
