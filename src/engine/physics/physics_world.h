#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/body.h"

namespace engine {

/// Rigid bodies for the nodes of a scene. It runs while it is on stage, after the step's actions and timers, in
/// sub-steps short enough for a fast ball and thin walls.
class PhysicsWorld : public Node {
public:
    using ContactHandler = std::function<void(Body&, Body&)>;

    /// In units a second squared.
    explicit PhysicsWorld(Vec2 gravity);
    ~PhysicsWorld() override;

    /// Gives a node, already placed in its tree, a body. That lives as long as the world, and counts while the node is
    /// on stage, hidden or not.
    Body* addBody(Node* node, const BodyOptions& options);

    /// `handler` hears of two bodies that begin to touch, in either order, between sub-steps: it may change anything.
    void onContact(ContactHandler handler) { handler_ = std::move(handler); }

protected:
    void animate(float seconds) override;

private:
    class Contacts;

    std::unique_ptr<Contacts> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    ContactHandler handler_;
};

}  // namespace engine
