#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Carries one touch at a time to the listeners of a scene, front to back.
class TouchRouter {
public:
    void begin(Node& root, Vec2 point);
    void move(Vec2 point);
    void end(Vec2 point);
    void cancel();
    /// Forgets the listeners that have been disabled or have left the stage.
    void dropLostFollowers();

    struct Receiver {
        Ref<Node> node;
        TouchListener* listener;

        bool listening() const { return listener->enabled && node->onStage(); }
        bool hears(Vec2 point) const { return listening() && (!listener->covers || listener->covers(point)); }
    };

private:
    void tell(const std::vector<Receiver>& receivers, std::function<void(Vec2)> TouchListener::*handler) const;

    std::vector<Receiver> followers_;
    Vec2 point_;
};

/// Tells where touches would go, as long as the nodes below `root` stay as they are.
class TouchMap {
public:
    explicit TouchMap(Node& root);

    /// Whether a touch at `point` would get as far as `node` and be taken by it. A swallowing listener in front of it
    /// counts as taking whatever it covers.
    bool reaches(const Node& node, Vec2 point) const;

private:
    std::vector<TouchRouter::Receiver> receivers_;
};

/// Hands a turn of the mouse wheel at `point` to the listeners below `root`, front to back, as far as a touch there
/// would go, until one scrolls.
void routeWheel(Node& root, Vec2 point, Vec2 notches);

/// Hands a key to every key handler below `root`, front to back.
void routeKey(Node& root, KeyCode key);

}  // namespace engine
