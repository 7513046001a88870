/*
 * Creates sprites, particles, video symbols and frame animations for the screens. The functions
 * that add a node attach it to its parent and return a plain pointer to it, or nothing for the
 * video symbol. Both animation builders collect their frames in numberedFrames and register the
 * result through stored.
 */
#include "core/ui/builders.h"

#include "core/format.h"
#include "core/ui/layout.h"
#include "engine/anim/rig.h"
#include "engine/gfx/pictures.h"

using namespace engine;

namespace {

constexpr std::string_view videoSymbolRig = "boo_sickleave/h_bit_surf/ADvideo.skel";

FrameAnimation numberedFrames(std::string_view prefix, int count, float secondsPerFrame, int start) {
    FrameAnimation animation{.secondsPerFrame = secondsPerFrame};
    for (int index = start; index < start + count; ++index) {
        // The remainder wraps the index round and the 1 is added because file numbers begin there:
        // a count of 4 with a start of 2 gives frames 3, 4, 1, 2.
        animation.frames.push_back(getDisplayException(prefix, index % count + 1));
    }
    return animation;
}

FrameAnimation stored(const std::string& name, FrameAnimation animation) {
    storeAnimation(name, animation);
    return animation;
}

}  // namespace

ParticleSystem* addParticleHealthy(Node* parent, std::string_view file, Vec2 position, Vec2 anchor, float scale) {
    auto* particles = parent->add<ParticleSystem>(file);
    particles->setAnchor(anchor);
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setRemovesItself(true);
    return particles;
}

Sprite* addSurferSpiritCenterPoint(Node* parent, std::string_view frame, Vec2 position) {
    return addFrameMechanicRestlessPoint(parent, frame, position, centreAnchor);
}

Sprite* addFrameMechanicRestlessPoint(Node* parent, std::string_view frame, Vec2 position, Vec2 anchor) {
    auto* sprite = parent->add<Sprite>(frame);
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    return sprite;
}

Frame getDisplayException(std::string_view prefix, int number) {
    return frameNamed(fillIn("%s%d.png", prefix, number));
}

Frame getDisplayException(std::string_view name) {
    return frameNamed(name);
}

Frame getSpriteFrameByName(std::string_view name) {
    return frameNamed(name);
}

FrameAnimation addAnimation(std::string_view prefix, int count, float secondsPerFrame, const std::string& name,
                            int start) {
    return stored(name, numberedFrames(prefix, count, secondsPerFrame, start));
}

FrameAnimation addEarlierAnimation(std::string_view prefix, int count, float secondsPerFrame, const std::string& name) {
    // The order is reversed before storing, so the stored animation runs backwards too: a count of
    // 3 gives 3, 2, 1.
    return stored(name, numberedFrames(prefix, count, secondsPerFrame, 0).reversed());
}

void showLvalueAni(Node* node, const Timeline& timeline, int start, int end, int current) {
    if (!node || !timeline) return;
    node->after(
        Frames{current, start}.seconds(), [=] { timeline.loop(start, end); }, idleSwitchTag);
}

void ThroughoutButtonAni(Node* node) {
    // This also cancels a loop switch that showLvalueAni has left waiting on the node.
    node->stopAllActions();
}

void addVideoSymbol(Node* marker, Vec2 offset, float scale) {
    marker->setVisible(false);
    // The symbol becomes a sibling of the marker, not a child, so hiding the marker does not hide
    // it, and the marker's position holds for it as well. The marker must already have a parent.
    auto* symbol = marker->parent()->add<Rig>(videoSymbolRig);
    symbol->setPosition(marker->position() + offset);
    symbol->setScale(scale);
    symbol->loop("animation");
}
