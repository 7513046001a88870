#pragma once

#include <variant>
#include <vector>

#include "engine/scene/node.h"

class b2Body;
class b2World;

namespace engine {

// Shapes are measured from the centre of their node, and take on the scale that it has on screen, mirroring included.

struct Circle {
    float radius = 0;
};

struct SolidBox {
    Size size;
};

/// Thin walls from point to point, solid from both sides.
struct Walls {
    std::vector<Vec2> points;
    bool closed = false;
    float border = 2;  ///< How far a wall reaches to each side of its line.

    static Walls around(Size box);
};

struct BodyOptions {
    std::variant<Circle, SolidBox, Walls> shape;
    /// Shifts the shape; neither scaled nor mirrored.
    Vec2 offset;
    /// In a contact, the values of the two bodies are multiplied.
    float restitution = 0.5f;
    float friction = 0.5f;
    /// A body with a mass falls, bounces and moves its node. One without follows its node and gives way to nothing.
    float mass = 0;
};

/// The part that a node plays in a `PhysicsWorld`, in world coordinates. Moving the node by hand moves the body.
class Body {
public:
    Body(b2World& world, Node& node, const BodyOptions& options);

    /// Null once it is destroyed.
    Node* node() const { return node_; }
    Vec2 position() const;
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Clockwise, in degrees a second.
    void setSpin(float spin);
    void setGravityEnabled(bool enabled);
    void setRotationEnabled(bool enabled);

private:
    friend class PhysicsWorld;

    /// Sets a body without mass on its way to reach its node in `seconds`.
    void followNode(float seconds);
    /// Puts a body with mass where its node is, if somebody else has moved that.
    void catchUpWithNode();
    void moveNode();
    void jumpToNode();
    bool hasMass() const;

    b2Body* body_;
    Weak<Node> node_;
    Vec2 placedAt_;
};

}  // namespace engine
