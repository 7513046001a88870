/*
 * Delivers touches, wheel turns and keys to nodes from front to back. The receivers are collected
 * before the first handler is called, so handlers do not run in the middle of a walk through the
 * tree. `begin()` chooses the followers of a touch, and later moves, its end or its cancellation
 * go to those alone.
 */
#include "engine/scene/touch_router.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

/// The reverse of the drawing order, hidden nodes included.
template <class Visit>
void visitFrontToBack(Node& node, const Visit& visit) {
    const auto& children = node.children();
    auto child = children.rbegin();
    // Relies on children being sorted by ascending z-order: with -1, 0 and 2 the visit goes 2, 0,
    // the node itself, then -1.
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) visitFrontToBack(**child, visit);
    visit(node);
    for (; child != children.rend(); ++child) visitFrontToBack(**child, visit);
}

std::vector<TouchRouter::Receiver> receiversBelow(Node& root) {
    std::vector<TouchRouter::Receiver> receivers;
    visitFrontToBack(root, [&](Node& node) {
        for (const auto& listener : node.listeners()) receivers.push_back({&node, listener.get()});
    });
    return receivers;
}

}  // namespace

void TouchRouter::begin(Node& root, Vec2 point) {
    // A touch still under way is cancelled first, so its followers are released before new ones
    // are chosen.
    cancel();
    point_ = point;
    for (const Receiver& receiver : receiversBelow(root)) {
        const TouchListener& listener = *receiver.listener;
        // A listener whose `began` declines does not swallow either; the touch goes on to those
        // behind.
        if (!receiver.hears(point) || (listener.began && !listener.began(point))) continue;
        followers_.push_back(receiver);
        if (listener.swallows) break;
    }
}

void TouchRouter::move(Vec2 point) {
    point_ = point;
    dropLostFollowers();
    // Passes a copy, because a handler may call back into the router and change `followers_`
    // during the loop.
    tell(std::vector(followers_), &TouchListener::moved);
}

void TouchRouter::end(Vec2 point) {
    point_ = point;
    tell(std::exchange(followers_, {}), &TouchListener::ended);
}

void TouchRouter::cancel() {
    tell(std::exchange(followers_, {}), &TouchListener::cancelled);
}

void TouchRouter::dropLostFollowers() {
    // Stable, so the remaining followers keep their front-to-back order.
    const auto lost = std::stable_partition(followers_.begin(), followers_.end(), std::mem_fn(&Receiver::listening));
    const std::vector<Receiver> dropped(lost, followers_.end());
    followers_.erase(lost, followers_.end());
    // Only those that left the stage hear this; `tell()` passes over the disabled ones.
    tell(dropped, &TouchListener::cancelled);
}

void TouchRouter::tell(const std::vector<Receiver>& receivers,
                       std::function<void(Vec2)> TouchListener::*handler) const {
    for (const Receiver& receiver : receivers) {
        const TouchListener& listener = *receiver.listener;
        // One that has left the stage may come back, and must not stay pressed.
        const auto& handle = receiver.node->onStage() ? listener.*handler : listener.cancelled;
        if (listener.enabled && handle) handle(point_);
    }
}

TouchMap::TouchMap(Node& root) : receivers_(receiversBelow(root)) {}

// Does not ask `began`, so a listener that would decline the touch still counts as taking it.
bool TouchMap::reaches(const Node& node, Vec2 point) const {
    for (const TouchRouter::Receiver& receiver : receivers_) {
        if (!receiver.hears(point)) continue;
        if (receiver.node == &node) return true;
        if (receiver.listener->swallows) return false;
    }
    return false;
}

void routeWheel(Node& root, Vec2 point, Vec2 notches) {
    for (const TouchRouter::Receiver& receiver : receiversBelow(root)) {
        if (!receiver.hears(point)) continue;
        const TouchListener& listener = *receiver.listener;
        if ((listener.wheeled && listener.wheeled(point, notches)) || listener.swallows) return;
    }
}

void routeKey(Node& root, KeyCode key) {
    std::vector<Node*> handlers;
    visitFrontToBack(root, [&](Node& node) {
        if (node.keyHandler()) handlers.push_back(&node);
    });
    for (Node* node : handlers) {
        const auto handle = node->keyHandler();  // A copy: the handler may replace itself.
        // Checked again here because an earlier handler may have taken this node off stage or
        // removed its key handler.
        if (handle && node->onStage()) handle(key);
    }
}

}  // namespace engine
