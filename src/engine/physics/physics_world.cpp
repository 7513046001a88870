/*
 * Steps Box2D in several parts for each scene step and brings nodes and bodies into agreement
 * around each part. Bodies without mass get their velocity once, for the whole step. Contacts wait
 * in a list until the part is over and the nodes have moved, and only then reach the handler.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/physics/metres.h"

namespace engine {
namespace {

constexpr int subSteps = 4;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

Body* bodyOf(b2Fixture& fixture) {
    return reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace

/// Keeps the contacts that begin while Box2D steps, when nothing may be changed.
class PhysicsWorld::Contacts : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Fixture& first = *contact->GetFixtureA();
        b2Fixture& second = *contact->GetFixtureB();
        // Replaces Box2D's own mixing, which takes the larger restitution and the geometric mean
        // of the frictions. Two values of 0.5 give 0.25 here.
        contact->SetRestitution(first.GetRestitution() * second.GetRestitution());
        contact->SetFriction(first.GetFriction() * second.GetFriction());
        begun_.emplace_back(bodyOf(first), bodyOf(second));
    }

    std::vector<std::pair<Body*, Body*>> takeBegun() { return std::exchange(begun_, {}); }

private:
    std::vector<std::pair<Body*, Body*>> begun_;
};

// The listener is declared before the world, so it is destroyed after it and the world's pointer
// to it stays valid.
PhysicsWorld::PhysicsWorld(Vec2 gravity)
    : contacts_(std::make_unique<Contacts>()), world_(std::make_unique<b2World>(toMetres(gravity))) {
    world_->SetContactListener(contacts_.get());
    setAnimated(true);
}

PhysicsWorld::~PhysicsWorld() = default;

Body* PhysicsWorld::addBody(Node* node, const BodyOptions& options) {
    return bodies_.emplace_back(std::make_unique<Body>(*world_, *node, options)).get();
}

void PhysicsWorld::animate(float seconds) {
    for (const auto& body : bodies_) body->followNode(seconds);
    for (int i = 0; i < subSteps; ++i) {
        for (const auto& body : bodies_) body->catchUpWithNode();
        world_->Step(seconds / subSteps, velocityIterations, positionIterations);
        for (const auto& body : bodies_) body->moveNode();
        for (const auto& [first, second] : contacts_->takeBegun()) {
            if (handler_) handler_(*first, *second);
        }
    }
}

}  // namespace engine
