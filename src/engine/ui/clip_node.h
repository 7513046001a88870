#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where its stencil would draw with an alpha above the threshold. The stencil is placed like
/// a child, but is not one and is never seen.
class ClipNode : public Node {
public:
    explicit ClipNode(Node* stencil = nullptr, float alphaThreshold = 0.5f)
        : stencil_(stencil), alphaThreshold_(alphaThreshold) {}

    Node* stencil() const { return stencil_; }
    /// Without a stencil nothing is cut off.
    void setStencil(Node* stencil) { stencil_ = stencil; }

protected:
    void drawSubtree(const DrawContext& context) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
