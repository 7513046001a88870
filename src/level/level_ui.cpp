/*
 * Builds and animates the nodes that level screens share. The builders pass through `put`, which
 * sets position and scale before adding the node, and they return it for further setup. The parent
 * must exist, as the node is added to it at once.
 */
#include "level/level_ui.h"

#include "core/player/user_data.h"

using namespace engine;

namespace {

// Being a template, it lets callers go on with the node's own type, as `addLoopingRig` does with
// `loop`.
template <class T>
T* put(Node* parent, T* node, Placing placing) {
    node->setPosition(placing.at);
    node->setScale(placing.scale);
    return parent->addChild(node, placing.z);
}

}  // namespace

Rig* addRig(Node* parent, std::string_view file, Placing placing) {
    return put(parent, make<Rig>(file), placing);
}

Rig* addLoopingRig(Node* parent, std::string_view file, std::string_view animation, Placing placing) {
    Rig* rig = addRig(parent, file, placing);
    rig->loop(animation);
    return rig;
}

ParticleSystem* addParticles(Node* parent, std::string_view file, Placing placing) {
    ParticleSystem* particles = put(parent, make<ParticleSystem>(file), placing);
    particles->setRemovesItself(true);
    return particles;
}

Sprite* addHiddenSprite(Node* parent, std::string_view frame, Placing placing) {
    Sprite* sprite = put(parent, make<Sprite>(frame), placing);
    sprite->setVisible(false);
    return sprite;
}

void showCoinsIn(TextWidget* label) {
    setNumber(label, UserData::getAirportCount());
}

void runInstead(Node* node, const Action& action) {
    // Without this, an earlier action would run alongside the new one and both could change the
    // same property.
    node->stopAllActions();
    node->run(action);
}

void bounceIn(Node* node, Vec2 offset) {
    // The present position is taken as the goal, so the node must be at rest when this is called.
    // From (100, 200) with offset (0, 50) it starts at (100, 250) and lands at (100, 200).
    const Vec2 home = node->position();
    node->setPosition(home + offset);
    node->setVisible(true);
    runInstead(node, moveTo(1, home).eased(ease::bounceOut));
}
