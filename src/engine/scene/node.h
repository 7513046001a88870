#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/gfx/canvas.h"
#include "engine/scene/action.h"
#include "engine/scene/touch.h"

namespace engine {

struct Task;

/// An element of the scene graph. Children are placed from their parent's bottom-left corner.
class Node : public Object {
public:
    static constexpr int noTag = -1;

    Node();
    ~Node() override;

    /// The second phase of construction, run by `create` and `Singleton`.
    virtual bool init() { return true; }

    // The tree.

    /// Takes `child` from any earlier parent, leaving its actions, and returns it. Null is ignored.
    template <class T>
    T* addChild(T* child) {
        attach(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int zOrder, int tag = noTag) {
        attach(child, zOrder, tag);
        return child;
    }
    /// Makes a child: `add<Sprite>("coin.png")`.
    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        return addChild(make<T>(std::forward<Arguments>(arguments)...));
    }
    /// Removal with clean-up: the actions and timers of the whole subtree stop. Nothing happens without a parent.
    void removeFromParent();
    /// Removal without clean-up: they wait until the node is on stage again.
    void detach();
    void removeAllChildren();
    void removeChildByTag(int tag);

    Node* parent() const { return parent_; }
    /// Back to front. Copy it before a loop that adds, removes or reorders children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// Part of the running scene.
    bool onStage() const { return onStage_; }

    /// The first direct child with this tag, if it is a T.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(searchTag(tag));
    }
    /// The nearest descendant of this name, breadth-first, if it is a T.
    template <class T = Node>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(searchName(name));
    }
    /// As `find`, but never null: an absent node is recorded as missing, and one that nobody sees takes its place.
    template <class T = Node>
    T* need(std::string_view name) {
        if (T* found = find<T>(name)) return found;
        T* substitute = make<T>();
        keepSubstitute(substitute, name);
        return substitute;
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names of its named ancestors and its own, joined by "/".
    std::string path() const;
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int zOrder() const { return zOrder_; }
    /// Puts the node in front of its siblings of the same z. A negative z is behind the parent.
    void setZOrder(int zOrder);

    // Placement.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// The point that stands at `position`, as a share of the size; the node scales and turns about it.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// The content size, which ignores scale.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Clockwise, in degrees, never normalised.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Transform localTransform() const;
    Transform worldTransform() const;
    /// From and to the coordinates that this node's children are placed in.
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The box around the content, in the parent's coordinates and in the world's.
    Rect box() const { return localTransform().apply(Rect{{}, size_}); }
    Rect worldBox() const { return worldTransform().apply(Rect{{}, size_}); }
    bool containsWorldPoint(Vec2 point) const;

    // Look.

    /// The node's own flag.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool visibleInTree() const;
    /// 0 to 255.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Whether the children take on its opacity and tint. Layouts turn this on.
    bool cascades() const { return cascades_; }
    void setCascades(bool cascades) { cascades_ = cascades; }

    // Actions and timers. They run while the node is on stage, hidden or not, from the next step on.

    void run(const Action& action, int tag = noTag);
    /// A delay and a callback, as one action.
    void after(float seconds, Callback callback, int tag = noTag);
    void stopActions(int tag);
    void stopAllActions();
    int actionCount() const;
    bool runs(int tag) const;

    /// Calls `tick` every `interval` seconds, with the interval, if need be several times in a step; with an interval
    /// of 0, once in each step. When a timer of that name runs already, only its interval changes.
    void schedule(std::string_view name, float interval, std::function<void(float)> tick);
    void unschedule(std::string_view name);
    bool scheduled(std::string_view name) const;
    /// Calls `update` once in each step.
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAll();
    virtual void update(float /*seconds*/) {}

    // Input. Removal drops neither kind of handler.

    /// The listener lives as long as the node; change it through the pointer.
    TouchListener* listen(TouchListener listener);
    const std::vector<std::unique_ptr<TouchListener>>& listeners() const { return listeners_; }
    void setKeyHandler(std::function<void(KeyCode)> handler) { keyHandler_ = std::move(handler); }
    const std::function<void(KeyCode)>& keyHandler() const { return keyHandler_; }
    /// Whether this node cuts its descendants off at that point, as a scroll view does outside its box.
    virtual bool clipsAway(Vec2 /*worldPoint*/) const { return false; }

    /// Draws the subtree, unless it is hidden. `outer` is the parent's context.
    void render(const DrawContext& outer);

protected:
    /// Draws the node's own content.
    virtual void draw(const DrawContext& /*context*/) {}
    /// Draws the children behind, the content and the children in front; a node that clips wraps this.
    virtual void drawSubtree(const DrawContext& context);

    virtual void onEnter() {}
    virtual void onExit() {}

    /// For content that moves by itself, such as rigs and particles: calls `animate` in each step on stage. Unlike a
    /// timer, this outlasts clean-up.
    void setAnimated(bool animated);
    virtual void animate(float /*seconds*/) {}

    /// For layers: `position` is that of the bottom-left corner, and the anchor is only the pivot.
    void setPlacedByCorner() { placedByCorner_ = true; }

private:
    friend class Stage;

    void attach(Node* child);
    void attach(Node* child, int zOrder, int tag);
    void insertByZOrder(Node* child);
    void enterStage();
    void leaveStage();
    void cleanUp();
    Node* searchTag(int tag) const;
    Node* searchName(std::string_view name) const;
    void keepSubstitute(Node* substitute, std::string_view name);
    void start(std::shared_ptr<Task> task);
    template <class Predicate>
    void stopTasks(Predicate chosen);

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float opacity_ = 255;
    Color color_;
    bool visible_ = true;
    bool cascades_ = false;
    bool placedByCorner_ = false;
    bool onStage_ = false;
    int zOrder_ = 0;
    int tag_ = noTag;
    std::string name_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Node>> substitutes_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::unique_ptr<TouchListener>> listeners_;
    std::function<void(KeyCode)> keyHandler_;
};

}  // namespace engine
