/*
 * Builds the physics of the ball drop on nodes of the layout and moves the ball through its
 * stages. Each peg, obstacle, wall and the cup carries a tag on its node, and noteContact reads
 * that tag to decide on light and sound. A drop goes from resetBall through loosenBall to
 * releaseBall, which turns gravity on; from then on the physics world moves the ball. In the
 * shaft, lowerBallDownShaft takes over with a timed movement, whose length depends on where the
 * cup is and where rememberCup last saw it.
 */
#include "shop/bonus/peg_board.h"

#include <algorithm>

#include "core/format.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "core/ui/nodes.h"
#include "shop/bonus/drop_rules.h"

using namespace engine;

namespace {

constexpr ResourceId cupEntry{789}, boxShape{791}, ballEntry{792}, pegLights{793}, spinner{794}, rightArm{795},
    leftArm{796}, ledge{798}, block{799}, leftRail{800}, rightRail{801}, binWalls{802};
constexpr Sound touched{"zemko_pa_for_single_threaded", SoundKind::ogg};

/// The tags of the bodies' nodes; the pegs are 1 to `lastPeg`.
enum Tag {
    ballTag = 0,
    lastPeg = 42,
    rightArmTag,
    leftArmTag,
    boxTag,
    ledgeTag,
    blockTag,
    leftRailTag,
    rightRailTag,
    // Stays behind rightRailTag, because noteContact plays the touch for tags 1 to rightRailTag,
    // which is 49. The cup, at 50, is silent.
    cupTag
};

// shaftTop lies at the height where isInShaft begins to hold and between its side limits, so the
// ball hardly jumps when the timed descent starts.
constexpr Vec2 ballRest{65, 78}, shaftTop{65, -395}, shaftBottom{65, -595};
constexpr int particleZ = 100;

using Points = std::vector<Vec2>;

const Points armOutline{{-16.26, 32.14},  {-10.85, 31.14},  {18.99, 0.7},     {19.99, -2.3},  {19.59, -5.1},
                        {-11.26, -34.74}, {-16.27, -34.94}, {-19.07, -31.73}, {-19.07, 27.96}};
const Points ledgeOutline{{-94, 21}, {-94, -21}, {92, -21}, {92, 21}, {-174, 21}};
const Points railOutline{{212.58, 160.65}, {188.4, 120.12},  {205.47, 83.5},  {188.4, 49.02}, {205.47, 12.4},
                         {188.4, -27.06},  {205.47, -60.83}, {188.4, -97.45}, {207, -133.71}};
const Points cupOutline{{-23.97, 27}, {-21, 15}, {-14, 7}, {0, 2}, {13, 7}, {20, 15}, {22.5, 27}};

/// The bins from the left wall to the middle. Those on the right are mirrored nodes with mirrored offsets.
const std::pair<Points, Vec2> binOutlines[] = {
    {{{2.8, 191.82}, {2.8, 66.82}, {44.5, 1.82}, {44.5, 118.82}, {47.5, 123.82}, {50.5, 118.82}}, {-23.65, -91.21}},
    {{{3.22, 158.5}, {3.22, 32.5}, {44.22, 0.5}, {44.22, 119.5}, {47.22, 124.5}, {50.22, 119.5}}, {-24.65, -76.21}},
    {{{2.63, 141.27}, {2.63, 18.27}, {43.63, 1.27}, {43.63, 120.27}, {47, 125.27}, {50.5, 120.27}}, {-23.65, -68.21}},
    {{{2.49, 133.05}, {2, 12.04}, {44, 2.04}, {44, 122.04}, {46.2, 127.04}, {48.5, 122.04}}, {-23.65, -65.21}},
    {{{0.94, 204.29}, {0.94, -19}, {42.94, -19}, {42.94, 204.3}, {45.94, 209.3}, {48.94, 204.3}}, {-22.62, -134.04}}};

BodyOptions bouncy(decltype(BodyOptions::shape) shape, Vec2 offset = {}) {
    return {.shape = std::move(shape), .offset = offset, .restitution = 0.8f, .friction = 0.6f};
}

// Turns by the angle and back, so the node ends each cycle where it began. A cycle lasts twice the
// given seconds: 7 for the arms.
Action toAndFro(float seconds, float degrees, const Ease& curve) {
    return repeatForever(sequence(rotateBy(seconds, degrees).eased(curve), rotateBy(seconds, -degrees).eased(curve)));
}

}  // namespace

// The initialisers depend on the order in which the members are declared: addBody already uses
// world_, and the ball's body needs ball_, so both must come before ballBody_.
PegBoard::PegBoard(Node* board, PhysicsWorld& world)
    : board_(board),
      world_(&world),
      pegLights_(nodeIn(board, pegLights)),
      cup_(nodeIn(board, cupEntry)),
      ball_(nodeIn(board, ballEntry)),
      ballBody_(
          addBody(ball_, ballTag,
                  {.shape = Circle{ball_->size().width * 0.45f}, .restitution = 0.9f, .friction = 0.6f, .mass = 250})) {
    ballBody_->setGravityEnabled(false);
    ballBody_->setRotationEnabled(false);
    addPegs();
    addObstacles();
    addWalls();
    addBins();
    // Comes after addObstacles, which places the cup; otherwise the first comparison would use a
    // position from before that.
    rememberCup();
}

Body* PegBoard::addBody(Node* node, int tag, const BodyOptions& options) {
    node->setTag(tag);
    return world_->addBody(node, options);
}

void PegBoard::addPegs() {
    for (int tag = 1; tag <= lastPeg; ++tag) {
        // Peg and light share a name under different parents: the peg with tag 7 is dot_7, and
        // noteContact shows the dot_7 below pegLights_.
        Node* peg = nodeIn(board_, "dot", fillIn("dot_%d", tag));
        addBody(peg, tag, bouncy(Circle{peg->size().width * 0.3f}));
    }
    darkenPegs();
}

void PegBoard::addObstacles() {
    // The moves below are relative, so this start fixes the whole path: x runs from -111 to 237
    // and back, 232 units a second.
    cup_->setPosition({-111, -574.41});
    cup_->run(repeatForever(sequence(moveBy(1.5f, {348, 0}), moveBy(1.5f, {-348, 0}))));
    // Without restitution, unlike the other bodies here, so that the cup adds no bounce of its
    // own.
    addBody(nodeIn(cup_, boxShape), cupTag, {.shape = Walls{cupOutline}, .restitution = 0, .friction = 0.6f});

    Node* arms = nodeIn(board_, spinner);
    addBody(nodeIn(arms, rightArm), rightArmTag, bouncy(Walls{armOutline, true}));
    addBody(nodeIn(arms, leftArm), leftArmTag, bouncy(Walls{armOutline, true}));
    arms->run(toAndFro(3.5f, 180, ease::cubicInOut));

    // The same id is also looked up inside cup_, where it names the cup's shape, so the parent
    // node matters.
    Node* box = nodeIn(board_, boxShape);
    addBody(box, boxTag, bouncy(Walls::around({box->size().width * 0.9, box->size().height * 0.9})));
    box->run(toAndFro(4, 720, ease::sineInOut));
}

void PegBoard::addWalls() {
    Node* roof = nodeIn(board_, block);
    addBody(roof, blockTag, bouncy(SolidBox{roof->size()}));
    addBody(nodeIn(board_, ledge), ledgeTag, bouncy(Walls{ledgeOutline}));
    addBody(nodeIn(board_, leftRail), leftRailTag, bouncy(Walls{railOutline}, {207, 110}));
    addBody(nodeIn(board_, rightRail), rightRailTag, bouncy(Walls{railOutline}, {-207, 110}));
}

void PegBoard::addBins() {
    for (int bin = 0; bin < DropRules::bins; ++bin) {
        // Folds the right side onto the left: bin 6 uses outline 2, and its x offset changes sign
        // from -23.65 to 23.65. The middle bin 4 keeps its own outline and sign.
        const auto& [outline, offset] = binOutlines[std::min(bin, DropRules::bins - 1 - bin)];
        BodyOptions walls = bouncy(Walls{outline}, {bin > DropRules::shaft ? -offset.x : offset.x, offset.y});
        walls.friction = 0.5f;
        addBody(nodeIn(board_, fillIn("panel_%d", bin + 1), binWalls), Node::noTag, walls);
    }
}

void PegBoard::noteContact(const Body& one, const Body& other) {
    // Takes the body that is not the ball, whichever order the contact reports them in. Tags 1 to
    // 42 light a peg and sound, while 43 to 49 only sound.
    const int tag = (&one == ballBody_ ? other : one).node()->tag();
    if (tag >= 1 && tag <= lastPeg) nodeIn(pegLights_, fillIn("dot_%d", tag))->setVisible(true);
    if (tag >= 1 && tag <= rightRailTag) playSoundSurvey(touched);
}

void PegBoard::darkenPegs() {
    for (Node* light : pegLights_->children()) light->setVisible(false);
}

void PegBoard::resetBall() {
    ballBody_->setGravityEnabled(false);
    ballBody_->setSpin(0);
    stopBall();
    ball_->setPosition(ballRest);
    ball_->setVisible(true);
}

void PegBoard::loosenBall() {
    ballBody_->setRotationEnabled(true);
    ballBody_->setSpin(0);
    stopBall();
}

void PegBoard::releaseBall() {
    ballBody_->setGravityEnabled(true);
}

void PegBoard::stopBall() {
    ballBody_->setVelocity({});
}

// Velocity and gravity stay as they are; stopping the ball is left to stopBall or resetBall.
void PegBoard::hideBall() {
    ball_->setVisible(false);
    ballBody_->setSpin(0);
}

void PegBoard::sparkleAtBall(std::string_view particles) {
    addParticleHealthy(board_, particles, ball_->position(), centreAnchor, 2)->setZOrder(particleZ);
}

std::optional<int> PegBoard::binUnderBall() const {
    // Uses the body's position because binAt expects a point of the scene. ballInShaft uses the
    // node's position, which is relative to the board; the two must not be swapped.
    return binAt(ballBody_->position());
}

bool PegBoard::ballInShaft() const {
    return isInShaft(ball_->position());
}

// resetBall comes first, since it turns gravity off but also moves the ball back to the top. With
// the cup at 0 and moving right, a fall of 0.3 seconds would meet it near x 70, almost at the
// shaft's 65; 0.64 seconds lets it go on to about 148.
float PegBoard::lowerBallDownShaft() {
    resetBall();
    const float seconds = shaftSeconds(cup_->position().x, previousCupX_);
    ball_->setPosition(shaftTop);
    ball_->run(tween(seconds, [this](float t) { ball_->setPosition(lerp(shaftTop, shaftBottom, t)); }));
    return seconds;
}

// Must run after the frame's call of lowerBallDownShaft. Run before it, both positions would be
// equal and the direction of the cup would be lost.
void PegBoard::rememberCup() {
    previousCupX_ = cup_->position().x;
}
