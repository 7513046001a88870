#pragma once

#include <pugixml.hpp>
#include <string>

#include "bake/frame/source.h"

namespace bake {

/// Rewrites the shorthands of finished elements as plain SVG.
class Shorthands {
public:
    /// The gradients and masks that shorthands need go into `defs`.
    explicit Shorthands(pugi::xml_node defs) : defs_(defs) {}

    /// Handles `line`, gradients in `fill` and `stroke`, `outline`, `at`, `rotate`, `scale` and `mirror`.
    void rewrite(pugi::xml_node element, const Place& place);

    /// Lets the children of `group` after the first show only where the first is.
    void clipToFirstChild(pugi::xml_node group);

private:
    void rewriteGradient(pugi::xml_attribute paint, const Place& place);
    std::string addDef(pugi::xml_node def);

    pugi::xml_node defs_;
    int defCount_ = 0;
};

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

}  // namespace bake
