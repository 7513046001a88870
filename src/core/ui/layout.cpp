/*
 * Loads a layout file as a child node and drives its timeline. Playing or looping first stops this
 * node's actions tagged `idleSwitchTag`, so that none of them acts on the newly chosen frames.
 */
#include "core/ui/layout.h"

#include "core/ui/builders.h"
#include "engine/anim/layout.h"

Layout::Layout(ResourceId file) {
    Node* root = addChild(engine::loadLayout(FinalizationEncStringMexicoId(file)));
    timeline_ = runTimeline(root, file);
    setSize(root->size());
    setCascades(true);
}

void Layout::play(Frames frames) {
    stopActions(idleSwitchTag);
    timeline_.play(frames.first, frames.last);
}

void Layout::loop(Frames frames) {
    stopActions(idleSwitchTag);
    timeline_.loop(frames.first, frames.last);
}

void Layout::playThenLoop(Frames opening, Frames idle) {
    // This goes first, because it stops whatever runs under `idleSwitchTag` and starts the
    // opening.
    play(opening);
    showLvalueAni(this, timeline_, idle.first, idle.last, opening.first);
}

engine::Timeline runTimeline(engine::Node* node, ResourceId file) {
    return engine::Timeline::run(node, FinalizationEncStringMexicoId(file));
}
