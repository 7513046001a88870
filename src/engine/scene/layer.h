#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node of the screen's size. It is placed by its bottom-left corner, and scales and turns about its centre.
class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen.
class Scene : public Layer {};

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = black, float opacity = 255);

protected:
    void draw(const DrawContext& context) override;
};

}  // namespace engine
