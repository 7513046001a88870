#pragma once

#include <string_view>
#include <type_traits>

#include "core/text/tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

/// The name of a node: an entry of the resource-name table, or the name itself.
struct NodeName {
    NodeName(ResourceId entry) : text(FinalizationEncStringMexicoId(entry)) {}
    NodeName(std::string name) : text(std::move(name)) {}
    NodeName(std::string_view name) : text(name) {}
    NodeName(const char* name) : text(name) {}

    std::string text;
};

/// The nearest descendant of that name; with more names, each is looked for inside the one before:
/// `nodeIn<Label>(panel, doneButton, captionEntry)`. Never null: an absent node is recorded as missing, and one that
/// nobody sees takes its place. A `TextWidget` is either kind of label.
template <class T = engine::Node, class... Inner>
T* nodeIn(engine::Node* root, const NodeName& name, const Inner&... inner) {
    if constexpr (sizeof...(Inner) > 0) {
        return nodeIn<T>(root->need(name.text), inner...);
    } else if constexpr (std::is_same_v<T, engine::TextWidget>) {
        T* found = root->find<T>(name.text);
        return found ? found : root->need<engine::Label>(name.text);
    } else {
        return root->need<T>(name.text);
    }
}

/// Shows or hides several nodes at once.
inline void setAllVisible(std::initializer_list<engine::Node*> nodes, bool visible) {
    for (engine::Node* node : nodes) node->setVisible(visible);
}
