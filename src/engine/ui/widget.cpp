/*
 * Turns raw touches and wheel turns into events for a widget and the widgets around it. A touch
 * goes first to follow() on the widget and on each widget above it, and only then to the handler,
 * so a container can claim it as a drag and have the press cancelled. A wheel turn climbs the same
 * chain until one widget scrolls. pressed_ ties a press together: after an end or a cancel, the
 * handler hears nothing until the next touch begins.
 */
#include "engine/ui/widget.h"

namespace engine {

Widget::Widget() {
    setAnchor({0.5, 0.5});
}

void Widget::setTouchable(bool touchable) {
    touchable_ = touchable;
    // Starts listening only once; later calls just change the flag, which takesTouchAt() reads
    // anew for each touch.
    if (!touchable || std::exchange(listening_, true)) return;
    listen({.began =
                [this](Vec2 point) {
                    onTouch(TouchEvent::began, point);
                    return true;
                },
            .moved = [this](Vec2 point) { onTouch(TouchEvent::moved, point); },
            .ended = [this](Vec2 point) { onTouch(TouchEvent::ended, point); },
            .cancelled = [this](Vec2 point) { onTouch(TouchEvent::cancelled, point); },
            .swallows = true,
            .covers = [this](Vec2 point) { return takesTouchAt(point); },
            .wheeled = [this](Vec2, Vec2 notches) { return onWheel(notches); }});
}

bool Widget::takesTouchAt(Vec2 worldPoint) const {
    if (!touchable_ || !enabled_ || !visibleInTree() || !containsWorldPoint(worldPoint)) return false;
    for (const Node* above = parent(); above; above = above->parent()) {
        if (above->clipsAway(worldPoint)) return false;
    }
    return true;
}

void Widget::onTouch(TouchEvent event, Vec2 point) {
    bool dragged = false;
    for (Node* node = this; node; node = node->parent()) {
        // follow() stands first so that it runs for each widget in the chain. A widget's own drag
        // does not cancel its own press.
        if (auto* widget = dynamic_cast<Widget*>(node)) dragged |= widget->follow(event, point) && widget != this;
    }

    if (event == TouchEvent::began) pressed_ = true;
    if (!pressed_) return;
    // A press that can no longer count is cancelled rather than dropped, so that the handler can undo its tint.
    const bool missed = event == TouchEvent::ended && !containsWorldPoint(point);
    if (dragged || missed || !touchable_ || !enabled_ || !visibleInTree()) event = TouchEvent::cancelled;
    pressed_ = event == TouchEvent::began || event == TouchEvent::moved;
    notify(event);
}

bool Widget::onWheel(Vec2 notches) {
    for (const bool across : {false, true}) {
        for (Node* node = this; node; node = node->parent()) {
            auto* widget = dynamic_cast<Widget*>(node);
            if (widget && widget->wheel(notches, across)) return true;
        }
    }
    return false;
}

void Widget::notify(TouchEvent event) {
    // The copy keeps the function alive if it replaces the handler while running.
    if (const TouchHandler handler = handler_) handler(this, event);
}

Panel::Panel(Size size) {
    setAnchor({});
    setSize(size);
}

void Panel::setFill(Color color, float opacity) {
    fill_ = color;
    fillOpacity_ = opacity;
}

void Panel::draw(const DrawContext& context) {
    if (fillOpacity_ <= 0) return;
    // A fill opacity of 51 keeps 51 / 255, a fifth, of the alpha passed down.
    const Paint paint{context.paint.color * fill_, context.paint.alpha * fillOpacity_ / 255};
    DrawContext{context.canvas, context.toWorld, paint}.fill({{}, size()});
}

void Panel::drawSubtree(const DrawContext& context) {
    if (!clips_) return Widget::drawSubtree(context);
    context.clipTo({{}, size()}, [&] { Widget::drawSubtree(context); });
}

}  // namespace engine
