#pragma once

#include "bake/anim/motion.h"

namespace bake {

/// What is particular to a layout node's kind.
struct NodeLook {
    Json fields;  ///< As the engine reads them.
    engine::Size size;
    /// The box that children are placed in.
    engine::Size inner;
};

/// A node's name: the value of its first key, if that says its kind.
std::string nodeName(const Value& node);

/// Checks a node's keys against its kind, and reads those that are particular to it.
NodeLook lookOf(const Value& node, engine::Size parent, const PictureList& pictures);

}  // namespace bake
