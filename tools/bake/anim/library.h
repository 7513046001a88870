#pragma once

#include "bake/anim/variables.h"

namespace bake {

/// The templates, text styles and motion presets that a layout or a rig can use.
class Library {
public:
    /// Takes the "templates", "styles" and "motions" of `source`. A name can be defined once only.
    void add(const Value& source);

    const Value* findTemplate(std::string_view name) const { return find(templates_, name); }
    const Value* findStyle(std::string_view name) const { return find(styles_, name); }
    const Value* findMotion(std::string_view name) const { return find(motions_, name); }

private:
    using Shelf = std::map<std::string, const Value*, std::less<>>;  // The sources outlive the library.

    static void shelve(const Value* definitions, Shelf& shelf);
    static const Value* find(const Shelf& shelf, std::string_view name);

    Shelf templates_;
    Shelf styles_;
    Shelf motions_;
};

/// The variables of each copy that "repeat" or "each" in `item` asks for, on top of `scope`; one copy without them.
std::vector<Variables> copiesOf(const Value& item, const Variables& scope);

/// A list of nodes with conditions, repetition, templates and expressions worked out, all the way down.
Value expandNodes(const Value& nodes, const Variables& scope, const Library& library);

}  // namespace bake
