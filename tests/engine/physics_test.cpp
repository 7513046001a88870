/*
 * Drops balls onto walls and boxes in a PhysicsWorld and checks where they end up. Bodies are tied
 * to nodes on a shifted board, so each position exists twice: the node's on the board and the
 * body's in the world. The world moves the nodes in each step, and a node that a test moves takes
 * its body along.
 */
#include "engine/physics/physics_world.h"
#include "engine/stage_fixture.h"

namespace {

using namespace engine;

class Physics : public StageTest {
protected:
    // The shift makes a mix-up of board and world positions show: {0, 250} on the board is {300,
    // 350} in the world.
    Physics() { board->setPosition({300, 100}); }

    Node* place(Vec2 position) {
        Node* node = board->add<Node>();
        node->setPosition(position);
        return node;
    }
    Body* dropBall(Vec2 position) {
        return world->addBody(place(position), {.shape = Circle{10}, .restitution = 0.9f, .mass = 250});
    }

    Node* board = scene->add<Node>();
    PhysicsWorld* world = scene->add<PhysicsWorld>(Vec2{0, -500});
    const Walls floor{.points = {{-50, 0}, {50, 0}}};
};

TEST_F(Physics, ABallFallsOnlyWithGravityAndCanBePutBack) {
    Body* ball = dropBall({0, 500});
    ball->setGravityEnabled(false);
    steps(30);
    EXPECT_NEAR(ball->node()->position().y, 500, 0.01);

    ball->setGravityEnabled(true);
    steps(60);
    // One second of free fall is 500 * 1 * 1 / 2 = 250.
    EXPECT_NEAR(ball->node()->position().y, 250, 2);
    EXPECT_NEAR(ball->position().y, 350, 2);

    ball->node()->setPosition({20, 500});
    ball->setVelocity({});
    steps(1);
    EXPECT_LT(ball->position().distanceTo({320, 600}), 1);
}

TEST_F(Physics, AFastBallBouncesOffAThinWallByBothRestitutions) {
    world->addBody(place({0, 0}), {.shape = floor, .restitution = 0.5f});
    Body* ball = dropBall({0, 200});
    ball->setGravityEnabled(false);
    // 50 units a step, more than the ball's diameter of 20, so the wall is hit only if the way
    // between two steps is tested.
    ball->setVelocity({0, -3000});
    int contacts = 0;
    world->onContact([&](Body&, Body&) { ++contacts; });
    steps(20);
    EXPECT_EQ(contacts, 1);
    EXPECT_NEAR(ball->velocity().y, 3000 * 0.9 * 0.5, 1);
}

TEST_F(Physics, AMovingCupCarriesTheBallUntilItLeavesTheStage) {
    Node* cup = place({0, 0});
    world->addBody(cup, {.shape = Walls{.points = {{-25, 40}, {0, 0}, {25, 40}}}, .restitution = 0});
    Body* ball = dropBall({0, 60});
    steps(40);
    cup->run(moveBy(2, {200, 0}));
    // 100 steps are less than the 2 s of the move, so the cup is still under way when the ball is
    // compared with it.
    steps(100);
    EXPECT_NEAR(ball->node()->position().x, cup->position().x, 2);
    cup->removeFromParent();
    steps(60);
    EXPECT_LT(ball->node()->position().y, -100);
}

TEST_F(Physics, MirroringANodeMirrorsItsPointsButNotItsOffset) {
    Node* shelf = place({0, 0});
    shelf->setScaleX(-1);
    // The points mirror to -100..-60 and the offset then adds 30, giving -70..-30, which catches
    // the ball at -50. A mirrored offset would give -130..-90 and catch the other one.
    world->addBody(shelf, {.shape = Walls{.points = {{60, 0}, {100, 0}}}, .offset = {30, 0}, .restitution = 0});
    Body* caught = dropBall({-50, 50});
    Body* missed = dropBall({-110, 50});
    steps(90);
    EXPECT_NEAR(caught->node()->position().y, 12, 1);
    EXPECT_LT(missed->node()->position().y, -100);
}

TEST_F(Physics, AContactHandlerMayMoveTheBall) {
    world->addBody(place({0, 0}), {.shape = SolidBox{{100, 20}}});
    Body* ball = dropBall({0, 50});
    world->onContact([&](Body&, Body&) {
        ball->node()->setPosition({0, 400});
        ball->setVelocity({});
        ball->setGravityEnabled(false);
    });
    steps(60);
    // What the handler sets during the step must not be overwritten by the result of that step.
    EXPECT_NEAR(ball->node()->position().y, 400, 0.01);
}

}  // namespace
