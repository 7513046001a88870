/*
 * Gives each layer the stage's design size, read once during construction, and fills colour layers
 * through the drawing context.
 */
#include "engine/scene/layer.h"

#include "engine/scene/stage.h"

namespace engine {

Layer::Layer() {
    setSize(stage().designSize());
    setAnchor({0.5, 0.5});
    setPlacedByCorner();
}

ColorLayer::ColorLayer(Color color, float opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(const DrawContext& context) {
    context.fill({{}, size()});
}

}  // namespace engine
