#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A window on a larger panel, dragged along one axis. It has no scroll bar.
class ScrollView : public Panel {
public:
    enum class Axis { vertical, horizontal };

    explicit ScrollView(Size size = {}, Axis axis = Axis::vertical);

    /// The inner container, which holds what scrolls. Its position is the scroll offset: (0, 0) shows its bottom left.
    Panel* content() const { return content_; }
    /// Never smaller than the view. Shows the top left.
    void setContentSize(Size size);
    /// Stops any glide, and keeps the view within the content.
    void scrollTo(Vec2 contentPosition);

protected:
    bool follow(TouchEvent event, Vec2 worldPoint) override;
    void animate(float seconds) override;
    /// Moves the content as a drag would: a turn away from the user shows what lies above, and one to the right what
    /// lies to the right; taken across, a turn towards the user moves a horizontal view towards its right end. Not
    /// while a finger holds it, nor when it is at that end already.
    bool wheel(Vec2 notches, bool across) override;
    /// Called when a drag ends, with the way that it went.
    virtual void released(Vec2 /*dragged*/) {}
    /// What a wheel's notches would drag the content by, along the axis.
    Vec2 wheelDrag(Vec2 notches, bool across) const;
    void stopGliding() { velocity_ = {}; }

private:
    Vec2 alongAxis(Vec2 offset) const;
    void moveContent(Vec2 position);

    Panel* content_;
    Axis axis_;
    Vec2 pressedAt_;
    Vec2 finger_;
    Vec2 movedThisStep_;
    Vec2 velocity_;
    bool held_ = false;
    bool dragging_ = false;
};

/// Pages of the view's size side by side; it comes to rest on one of them.
class PageView : public ScrollView {
public:
    explicit PageView(Size size = {}) : ScrollView(size, Axis::horizontal) {}

    /// Adds an empty page at the right.
    Panel* addPage();
    int currentPage() const { return current_; }
    void jumpToPage(int index);
    void scrollToPage(int index, float seconds = 0.3f);
    /// How far a drag must go to turn the page.
    void setTurnDistance(float distance) { turnDistance_ = distance; }

protected:
    /// A notch turns one page.
    bool wheel(Vec2 notches, bool across) override;
    void released(Vec2 dragged) override;

private:
    Vec2 choosePage(int index);

    int pages_ = 0;
    int current_ = 0;
    float turnDistance_ = 100;
};

}  // namespace engine
