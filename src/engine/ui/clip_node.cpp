#include "engine/ui/clip_node.h"

namespace engine {

void ClipNode::drawSubtree(const DrawContext& context) {
    if (!stencil_) return Node::drawSubtree(context);
    // The stencil takes on no opacity, or its shape would shrink as the node fades.
    context.canvas.clip(
        [&] {
            stencil_->render({context.canvas, context.toWorld, Paint{}});
        },
        alphaThreshold_, [&] { Node::drawSubtree(context); });
}

}  // namespace engine
