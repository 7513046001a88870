/*
 * Slides a content panel behind a clipping view. follow() drags it and collects the movement in
 * movedThisStep_, which animate() turns into a velocity while the finger is down and spends as a
 * glide afterwards. PageView builds on this but comes to rest on whole pages, moved there by an
 * action on the content.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float dragThreshold = 12;
/// The share of a glide's speed that is left after each step.
constexpr float glideKept = 0.94f;
constexpr float restingSpeed = 8;
/// How far a notch of the mouse wheel drags the content.
constexpr float notchDistance = 80;

}  // namespace

ScrollView::ScrollView(Size size, Axis axis) : Panel(size), content_(add<Panel>(size)), axis_(axis) {
    setClips(true);
    setTouchable(true);
    content_->setCascades(true);
}

void ScrollView::setContentSize(Size contentSize) {
    content_->setSize({std::max(contentSize.width, size().width), std::max(contentSize.height, size().height)});
    // Shows the top of the content, as y points up: a view of 300 over content of 1000 starts at
    // -700.
    scrollTo({0, size().height - content_->size().height});
}

void ScrollView::scrollTo(Vec2 contentPosition) {
    stopGliding();
    moveContent(contentPosition);
}

void ScrollView::moveContent(Vec2 position) {
    // Positions run from view minus content up to 0, here -700 to 0. The min keeps the lower bound
    // from passing the upper, which std::clamp requires.
    const Vec2 lowest{std::min(size().width - content_->size().width, 0.0f),
                      std::min(size().height - content_->size().height, 0.0f)};
    content_->setPosition({std::clamp(position.x, lowest.x, 0.0f), std::clamp(position.y, lowest.y, 0.0f)});
}

Vec2 ScrollView::alongAxis(Vec2 offset) const {
    return axis_ == Axis::vertical ? Vec2(0, offset.y) : Vec2(offset.x, 0);
}

bool ScrollView::follow(TouchEvent event, Vec2 worldPoint) {
    if (!touchable() || !enabled()) return false;
    const Vec2 point = toLocal(worldPoint);
    if (event == TouchEvent::began) {
        // pressedAt_ stays for the threshold and the total drag, while finger_ moves along with
        // the drag.
        pressedAt_ = finger_ = point;
        held_ = true;
        dragging_ = false;
        stopGliding();
        setAnimated(true);
        // A press is not claimed yet, since it may turn out to be a tap; the result becomes true
        // once dragging starts.
        return false;
    }
    dragging_ = dragging_ || alongAxis(point - pressedAt_).length() > dragThreshold;
    if (dragging_) {
        // finger_ has not moved since the press when dragging starts, so the first step includes
        // the threshold distance and the content catches up with the finger.
        const Vec2 moved = alongAxis(point - std::exchange(finger_, point));
        movedThisStep_ += moved;
        moveContent(content_->position() + moved);
    }
    held_ = event == TouchEvent::moved;
    if (!held_ && dragging_) released(alongAxis(point - pressedAt_));
    return dragging_;
}

Vec2 ScrollView::wheelDrag(Vec2 notches, bool across) const {
    // A wheel turned away from the user brings up what lies above, as a finger drawn down does.
    if (axis_ == Axis::vertical) return {0, -notches.y * notchDistance};
    // Sideways notches win; without them, `across` lets the upright wheel scroll sideways, 80
    // units for one notch.
    return {(notches.x != 0 ? -notches.x : across ? notches.y : 0) * notchDistance, 0};
}

bool ScrollView::wheel(Vec2 notches, bool across) {
    const Vec2 dragged = wheelDrag(notches, across);
    if (!touchable() || !enabled() || held_ || dragged == Vec2{}) return false;
    const Vec2 before = content_->position();
    scrollTo(before + dragged);
    return content_->position() != before;
}

void ScrollView::animate(float seconds) {
    const Vec2 moved = std::exchange(movedThisStep_, {});
    if (held_) {
        // Blending evens out jerky steps, and a finger that rests before lifting lets the speed
        // die away. From rest, 10 units in 1/60 second is a speed of 600 and yields 240.
        velocity_ = lerp(velocity_, moved / seconds, 0.4f);
    } else if (velocity_.length() > restingSpeed) {
        moveContent(content_->position() + velocity_ * seconds);
        // Applied per step, whatever its length: a speed of 600 falls below 8 after 70 steps.
        velocity_ = velocity_ * glideKept;
    } else {
        setAnimated(false);
    }
}

Panel* PageView::addPage() {
    Panel* page = content()->add<Panel>(size());
    page->setX(size().width * static_cast<float>(pages_++));
    setContentSize({size().width * static_cast<float>(pages_), size().height});
    // setContentSize() has scrolled to the first page, so the current one is brought back.
    jumpToPage(current_);
    return page;
}

Vec2 PageView::choosePage(int index) {
    stopGliding();
    // A page turn still under way would go on moving the content away from the new place.
    content()->stopAllActions();
    // Set when the turn begins, so quick wheel notches count from the page being turned to. The
    // inner max keeps the range valid without pages.
    current_ = std::clamp(index, 0, std::max(pages_ - 1, 0));
    return {-size().width * static_cast<float>(current_), 0};
}

void PageView::jumpToPage(int index) {
    scrollTo(choosePage(index));
}

void PageView::scrollToPage(int index, float seconds) {
    const Vec2 resting = choosePage(index);
    content()->run(moveTo(seconds, resting).eased(ease::cubicOut));
}

bool PageView::wheel(Vec2 notches, bool across) {
    const float dragged = wheelDrag(notches, across).x;
    // Only the direction counts, so one wheel event turns one page however many notches it
    // carries.
    const int turned = std::clamp(current_ + (dragged < 0 ? 1 : dragged > 0 ? -1 : 0), 0, std::max(pages_ - 1, 0));
    if (!touchable() || !enabled() || turned == current_) return false;
    scrollToPage(turned);
    return true;
}

void PageView::released(Vec2 dragged) {
    // Content dragged to the left uncovers the next page. A drag within turnDistance_ slides back
    // to the current one.
    const int turn = dragged.x < -turnDistance_ ? 1 : dragged.x > turnDistance_ ? -1 : 0;
    scrollToPage(current_ + turn);
}

}  // namespace engine
