/*
 * Keeps the scene graph and walks it for drawing, searching and entering or leaving the stage.
 * Parents hold their children, while the pointer back up is a plain one that has to be cleared
 * whenever the two part. The child list stays sorted by z, which drawing relies on. Leaving the
 * stage and stopping actions are separate passes, so a node can move to another parent with its
 * actions intact.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/base/missing.h"
#include "engine/scene/scheduler.h"

namespace engine {

Node::Node() = default;

// Children held elsewhere may outlive this node, so they must lose their pointer to it.
Node::~Node() {
    for (const auto& task : tasks_) task->stopped = true;
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->cleanUp();
    }
}

void Node::attach(Node* child) {
    if (child) attach(child, child->zOrder_, child->tag_);
}

void Node::attach(Node* child, int zOrder, int tag) {
    if (!child) return;
    // Also needed under the same parent, or the child would be listed twice.
    child->detach();
    child->parent_ = this;
    child->zOrder_ = zOrder;
    if (tag != noTag) child->tag_ = tag;
    insertByZOrder(child);
    if (onStage_) child->enterStage();
}

// Goes behind none of its equals: a new 0 among 0, 0, 5 lands third.
void Node::insertByZOrder(Node* child) {
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, child);
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertByZOrder(this);
}

void Node::detach() {
    if (!parent_) return;
    std::erase(std::exchange(parent_, nullptr)->children_, this);
    leaveStage();
}

void Node::removeFromParent() {
    if (!parent_) return;
    detach();
    cleanUp();
}

void Node::removeAllChildren() {
    // The list is emptied first, so an `onExit` that adds children here does not disturb the loop.
    for (Node* child : std::exchange(children_, {})) {
        child->parent_ = nullptr;
        child->leaveStage();
        child->cleanUp();
    }
}

void Node::removeChildByTag(int tag) {
    if (Node* child = searchTag(tag)) child->removeFromParent();
}

void Node::enterStage() {
    // The flag is set before the children are visited: one attached by a hook meanwhile enters
    // through `attach`, and a second call does nothing.
    if (std::exchange(onStage_, true)) return;
    // Hooks may change the list, hence the copy; the check skips a child that has since moved
    // away. Children enter before their parent's own `onEnter`.
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->enterStage();
    }
    onEnter();
}

void Node::leaveStage() {
    if (!std::exchange(onStage_, false)) return;
    for (Node* child : std::vector(children_)) {
        if (child->parent_ == this) child->leaveStage();
    }
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (Node* child : children_) child->cleanUp();
}

Node* Node::searchTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::searchName(std::string_view name) const {
    // Otherwise the first unnamed node would match.
    if (name.empty()) return nullptr;
    std::vector<const Node*> queue{this};
    // Goes by index because the queue grows, and may move in memory, during the loop.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (Node* child : queue[next]->children_) {
            if (child->name_ == name) return child;
            if (!child->children_.empty()) queue.push_back(child);
        }
    }
    return nullptr;
}

// The substitute is held apart from the children, so it is neither drawn nor found, yet lives as
// long as this node.
void Node::keepSubstitute(Node* substitute, std::string_view name) {
    reportMissing("node", path().append("/").append(name));
    substitute->name_ = name;
    substitutes_.emplace_back(substitute);
}

std::string Node::path() const {
    std::string above = parent_ ? parent_->path() : std::string();
    if (name_.empty() || name_.starts_with('~')) return above;  // Such a name only serves a timeline.
    return above.empty() ? name_ : above + '/' + name_;
}

Transform Node::localTransform() const {
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // A layer of 100 by 60 at (0, 0) with its anchor in the middle has its pivot at (50, 30), so
    // its corner stays at (0, 0).
    return Transform::placing(placedByCorner_ ? position_ + pivot : position_, rotation_, scale_, pivot);
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

bool Node::containsWorldPoint(Vec2 point) const {
    const Transform world = worldTransform();
    // A node scaled to zero has no inverse and contains no point.
    return world.invertible() && Rect{{}, size_}.contains(world.inverse().apply(point));
}

bool Node::visibleInTree() const {
    return visible_ && (!parent_ || parent_->visibleInTree());
}

TouchListener* Node::listen(TouchListener listener) {
    return listeners_.emplace_back(std::make_unique<TouchListener>(std::move(listener))).get();
}

void Node::render(const DrawContext& outer) {
    if (!visible_) return;
    Paint paint{color_, opacity_ / 255};
    // An outer alpha of 0.5 and an own opacity of 51 give 0.5 * 0.2 = 0.1; under a parent that
    // does not cascade, 0.2.
    if (!parent_ || parent_->cascades_) paint = {outer.paint.color * color_, outer.paint.alpha * paint.alpha};
    drawSubtree({outer.canvas, outer.toWorld * localTransform(), paint});
}

void Node::drawSubtree(const DrawContext& context) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(context);
    // Children are still visited at alpha 0, since without cascading they keep their own opacity.
    if (context.paint.alpha > 0) draw(context);
    for (; child != children_.end(); ++child) (*child)->render(context);
}

}  // namespace engine
