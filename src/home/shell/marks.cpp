/*
 * Hangs looping skeletal marks on a given node; both builders go through addMark, which loads,
 * places, scales and starts the rig, and then adjust the rig it returns.
 */
#include "home/shell/marks.h"

using namespace engine;

namespace {

constexpr std::string_view fingerRig = "boo_sickleave/boo_end_to_end/finger.skel";
constexpr std::string_view redDotRig = "boo_sickleave/boo_fifth/red_dot2.skel";
constexpr float fingerTurn = -30;

Rig* addMark(Node* parent, std::string_view file, Vec2 position, float scale) {
    Rig* rig = parent->add<Rig>(file);
    rig->setPosition(position);
    rig->setScale(scale);
    rig->loop("animation");
    return rig;
}

}  // namespace

Rig* addFingerGuide(Node* parent, Vec2 position, float scale, int zOrder) {
    Rig* finger = addMark(parent, fingerRig, position, scale);
    finger->setRotation(fingerTurn);
    finger->setZOrder(zOrder);
    return finger;
}

Rig* addRedDot(Node* parent, Vec2 position, float scale) {
    Rig* dot = addMark(parent, redDotRig, position, scale);
    // A caller that wants the dot at once shows it itself, as buildPiggyButton does.
    dot->setVisible(false);
    return dot;
}
