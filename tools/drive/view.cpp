/*
 * Reads from the running scene what a player could see and touch. The tree is flattened into the
 * visible nodes in drawing order, and from that list come both the texts and buttons of a `View`
 * and the matches for a path. Whether a touch arrives is settled by a `TouchMap` of the scene,
 * together with the stage's bounds and its fading.
 */
#include "drive/view.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "engine/scene/touch_router.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace drive {
namespace {

using engine::Node;

// Relies on children sorted by z order: those below zero are drawn behind their parent, the rest
// in front. Children at -1, 0 and 2 give the order -1, the node, 0, 2. A hidden node takes its
// whole subtree with it.
void collectVisible(Node& node, std::vector<Node*>& nodes) {
    if (!node.visible()) return;
    const auto& children = node.children();
    const auto firstInFront = std::ranges::find_if(children, [](Node* child) { return child->zOrder() >= 0; });
    std::for_each(children.begin(), firstInFront, [&](Node* child) { collectVisible(*child, nodes); });
    nodes.push_back(&node);
    std::for_each(firstInFront, children.end(), [&](Node* child) { collectVisible(*child, nodes); });
}

/// In drawing order.
std::vector<Node*> visibleNodes() {
    std::vector<Node*> nodes;
    if (Node* scene = engine::stage().scene()) collectVisible(*scene, nodes);
    return nodes;
}

engine::Rect screen() {
    return {{}, engine::stage().designSize()};
}

bool isOnScreen(const Node& node) {
    const engine::Rect box = node.worldBox();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        // A widget half scrolled out still counts: an ancestor hides it only if it clips away the
        // centre and its own box misses the widget's altogether.
        if (above->clipsAway(box.centre()) && !above->worldBox().intersects(box)) return false;
    }
    return box.size.width > 0 && box.size.height > 0 && box.intersects(screen());
}

// A parent's opacity counts only if it cascades, and the climb stops at the first parent that
// doesn't.
bool isFadedOut(const Node& node) {
    const Node* parent = node.parent();
    return node.opacity() <= 0 || (parent && parent->cascades() && isFadedOut(*parent));
}

bool actsAsButton(const engine::Widget& widget) {
    return dynamic_cast<const engine::Button*>(&widget) || (widget.touchable() && widget.hasTouchHandler());
}

std::optional<float> shownFontSize(const engine::TextWidget& text) {
    const auto* label = dynamic_cast<const engine::Label*>(&text);
    if (!label) return std::nullopt;
    // Scaled as the label is: a font of 20 in a label 30 high that shows 45 high appears as 30.
    return label->fontSize() * label->worldBox().size.height / label->size().height;
}

bool isReachable(const engine::Widget& widget, const engine::TouchMap& touches) {
    const engine::Vec2 centre = widget.worldBox().centre();
    return screen().contains(centre) && !engine::stage().fading() && touches.reaches(widget, centre);
}

}  // namespace

bool View::shows(std::string_view text) const {
    return std::ranges::count(texts, text, &ShownText::text) > 0;
}

View viewOfStage() {
    View view;
    if (!engine::stage().scene()) return view;
    const engine::TouchMap touches(*engine::stage().scene());
    for (const Node* node : visibleNodes()) {
        const auto* widget = dynamic_cast<const engine::Widget*>(node);
        if (!widget || !isOnScreen(*widget)) continue;
        if (const auto* label = dynamic_cast<const engine::TextWidget*>(widget)) {
            if (!label->text().empty() && !isFadedOut(*label)) {
                view.texts.push_back({label->path(), label->text(), label->worldBox(), shownFontSize(*label)});
            }
        }
        if (actsAsButton(*widget)) {
            view.buttons.push_back(
                {widget->path(), widget->worldBox(), widget->enabled(), isReachable(*widget, touches)});
        }
    }
    return view;
}

bool pathEndsWith(std::string_view path, std::string_view ending) {
    // "play" matches "menu/play" but not "menu/replay", where an "e" and not a slash comes before
    // it.
    return path.ends_with(ending) && (path.size() == ending.size() || path[path.size() - ending.size() - 1] == '/');
}

std::vector<Node*> visibleNodesAt(std::string_view ending) {
    std::vector<Node*> nodes = visibleNodes();
    std::erase_if(nodes, [&](Node* node) { return node->name().empty() || !pathEndsWith(node->path(), ending); });
    return nodes;
}

bool isReachable(const engine::Widget& widget) {
    // Needs a running scene, which a widget found by path implies.
    return isReachable(widget, engine::TouchMap(*engine::stage().scene()));
}

}  // namespace drive
