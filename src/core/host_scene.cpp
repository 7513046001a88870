/*
 * Climbs the parents, starting above the node itself, and falls back on one shared idle host.
 */
#include "core/host_scene.h"

#include "engine/scene/node.h"

HostScene& hostOf(const engine::Node* node) {
    for (engine::Node* above = node->parent(); above; above = above->parent()) {
        if (auto* host = dynamic_cast<HostScene*>(above)) return *host;
    }
    static HostScene nobody;
    return nobody;
}
