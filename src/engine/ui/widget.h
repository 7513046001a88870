#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node with a box that can take touches. It takes none until it is made touchable; then it swallows those inside
/// its box, even without a handler or at opacity 0, unless it is disabled or hidden. Its anchor is its centre.
class Widget : public Node {
public:
    /// A touch that is lifted outside the box, or turns into a drag of a scroll view, ends as `cancelled`.
    using TouchHandler = std::function<void(Widget* sender, TouchEvent)>;

    Widget();

    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Replaces the handler; safe from inside it. Does not make the widget touchable.
    void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }
    bool hasTouchHandler() const { return static_cast<bool>(handler_); }

    /// Whether it would take a touch at this point, if nothing in front of it did.
    bool takesTouchAt(Vec2 worldPoint) const;

protected:
    /// Hears of each touch on this widget or on one inside it. Returns whether it has become a drag of its own.
    virtual bool follow(TouchEvent /*event*/, Vec2 /*worldPoint*/) { return false; }
    /// Hears of a turn of the mouse wheel over this widget or one inside it, the innermost first, until one
    /// scrolls; those that scroll along the turn are asked before those that would take it across. Returns whether
    /// it scrolled.
    virtual bool wheel(Vec2 /*notches*/, bool /*across*/) { return false; }

private:
    void onTouch(TouchEvent event, Vec2 point);
    bool onWheel(Vec2 notches);
    void notify(TouchEvent event);

    TouchHandler handler_;
    bool touchable_ = false;
    bool enabled_ = true;
    bool listening_ = false;
    bool pressed_ = false;
};

/// A plain box, placed by its bottom-left corner: a container, a dimming veil or a shield against touches.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    /// `opacity` is that of the fill alone, 0 to 255.
    void setFill(Color color, float opacity);
    /// Cuts its descendants off at its box, in drawing and in touch.
    void setClips(bool clips) { clips_ = clips; }
    bool clipsAway(Vec2 worldPoint) const override { return clips_ && !containsWorldPoint(worldPoint); }

protected:
    void draw(const DrawContext& context) override;
    void drawSubtree(const DrawContext& context) override;

private:
    Color fill_;
    float fillOpacity_ = 0;
    bool clips_ = false;
};

}  // namespace engine
