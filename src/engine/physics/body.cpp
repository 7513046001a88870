/*
 * Ties a scene node to a Box2D body and carries place and angle between them, in the direction
 * that the mass decides. A body without mass gets a velocity that brings it to its node over the
 * step; one with mass moves its node after each sub-step. The shape takes the combined scale of
 * the node and its ancestors once, at construction. `placedAt_` remembers where the node's centre
 * was when both last agreed, which tells a move by other code from the body's own.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/physics/metres.h"

namespace engine {
namespace {

/// Slower than this, in units a second, bodies stop bouncing and come to rest.
constexpr float slowestBounce = 20;
/// A node that goes farther in one step was put there; its body must not sweep all before it.
constexpr float longestGlide = 60;
constexpr float widestTurn = toRadians(45);

Vec2 centreOf(const Node& node) {
    return node.toWorld(node.size().centre());
}

/// Anticlockwise, in radians.
float angleOf(const Node* node) {
    return node ? angleOf(node->parent()) - toRadians(node->rotation()) : 0;
}

Vec2 scaleOf(const Node* node) {
    if (!node) return {1, 1};
    const Vec2 outer = scaleOf(node->parent());
    return {outer.x * node->scaleX(), outer.y * node->scaleY()};
}

struct FixtureMaker {
    b2Body& body;
    const BodyOptions& options;
    Vec2 scale;

    void operator()(const Circle& circle) const {
        b2CircleShape shape;
        shape.m_p = place({});
        // A circle can't be stretched, so only the horizontal scale counts; mirroring makes that
        // negative.
        shape.m_radius = circle.radius * std::abs(scale.x) / unitsPerMetre;
        add(shape);
    }

    void operator()(const SolidBox& box) const {
        // The difference cancels the offset and leaves the scaled half size. A 100 by 40 box
        // mirrored by a scale of -1 across gives (-1, 0.4) metres, and b2Abs makes that (1, 0.4).
        const b2Vec2 half = b2Abs(place(box.size.centre()) - place({}));
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y, place({}), 0);
        add(shape);
    }

    void operator()(const Walls& walls) const {
        const std::size_t count = walls.points.size();
        // A closed outline starts at 0 to join the last point to the first: of four points, (0 +
        // 3) % 4 is 3. An open one starts at 1.
        for (std::size_t i = walls.closed ? 0 : 1; i < count; ++i) {
            b2EdgeShape shape;
            shape.SetTwoSided(place(walls.points[(i + count - 1) % count]), place(walls.points[i]));
            shape.m_radius = walls.border / unitsPerMetre;
            add(shape);
        }
    }

    b2Vec2 place(Vec2 point) const { return toMetres(Vec2{point.x * scale.x, point.y * scale.y} + options.offset); }

    void add(const b2Shape& shape) const {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = options.friction;
        fixture.restitution = options.restitution;
        fixture.restitutionThreshold = slowestBounce / unitsPerMetre;
        body.CreateFixture(&fixture);
    }
};

// Needs fixtures of density 1, whose mass equals their area in square metres: an area of 2 and a
// wanted mass of 6 give a density of 3. Box2D takes new densities into account only at
// ResetMassData.
void scaleMassTo(b2Body& body, float mass) {
    if (body.GetMass() <= 0) return;
    const float density = mass / body.GetMass();
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetDensity(density);
    body.ResetMassData();
}

}  // namespace

Walls Walls::around(Size box) {
    const auto [x, y] = box.centre();
    return {.points = {{-x, -y}, {x, -y}, {x, y}, {-x, y}}, .closed = true};
}

Body::Body(b2World& world, Node& node, const BodyOptions& options) : node_(&node) {
    b2BodyDef definition;
    definition.type = options.mass > 0 ? b2_dynamicBody : b2_kinematicBody;
    definition.allowSleep = false;
    // Contacts find their way back through this address, so the object must not move in memory;
    // the world holds each body by unique_ptr.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world.CreateBody(&definition);
    std::visit(FixtureMaker{*body_, options, scaleOf(&node)}, options.shape);
    scaleMassTo(*body_, options.mass);
    jumpToNode();
}

Vec2 Body::position() const {
    return toUnits(body_->GetPosition());
}

Vec2 Body::velocity() const {
    return toUnits(body_->GetLinearVelocity());
}

void Body::setVelocity(Vec2 velocity) {
    body_->SetLinearVelocity(toMetres(velocity));
}

void Body::setSpin(float spin) {
    body_->SetAngularVelocity(-toRadians(spin));
}

void Body::setGravityEnabled(bool enabled) {
    body_->SetGravityScale(enabled ? 1 : 0);
}

void Body::setRotationEnabled(bool enabled) {
    body_->SetFixedRotation(!enabled);
}

bool Body::hasMass() const {
    return body_->GetType() == b2_dynamicBody;
}

void Body::followNode(float seconds) {
    body_->SetEnabled(node_ && node_->onStage());
    if (!body_->IsEnabled() || hasMass()) return;

    const Vec2 way = centreOf(*node_) - position();
    // Angles are not wrapped: a rotation reset from 360 to 0 counts as a full turn, so the body
    // jumps.
    const float turn = angleOf(node_) - body_->GetAngle();
    const bool glides = way.length() <= longestGlide && std::abs(turn) <= widestTurn;
    if (!glides) jumpToNode();
    // A jump has already covered the way, so any speed left would carry the body past its node.
    setVelocity(glides ? way / seconds : Vec2{});
    body_->SetAngularVelocity(glides ? turn / seconds : 0);
}

void Body::catchUpWithNode() {
    // The velocity survives the jump. A turn by hand that leaves the centre in place goes
    // unnoticed.
    if (body_->IsEnabled() && hasMass() && centreOf(*node_) != placedAt_) jumpToNode();
}

void Body::moveNode() {
    if (!body_->IsEnabled() || !hasMass() || !node_->parent()) return;
    const Node& parent = *node_->parent();
    node_->setRotation(toDegrees(angleOf(&parent) - body_->GetAngle()));
    // The rotation is set first because it can move the centre. The position then shifts by what
    // the centre still lacks, measured in the parent's space.
    node_->setPosition(node_->position() + parent.toLocal(position()) - parent.toLocal(centreOf(*node_)));
    // Read back from the node, not from the body, so that rounding doesn't pass for a move by
    // hand.
    placedAt_ = centreOf(*node_);
}

void Body::jumpToNode() {
    placedAt_ = centreOf(*node_);
    body_->SetTransform(toMetres(placedAt_), angleOf(node_));
}

}  // namespace engine
