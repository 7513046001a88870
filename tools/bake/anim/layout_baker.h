#pragma once

#include "bake/anim/motion.h"
#include "bake/anim/sources.h"

namespace bake {

/// All that one layout source makes.
struct BakedLayout {
    /// The content of each .layout file by its plain name: the source's own, its aliases and its further timelines.
    std::map<std::string, Json> files;
    /// Its rig nodes.
    std::vector<Value> rigs;
};

BakedLayout bakeLayout(const std::string& name, const Value& source, const Sources& sources);

}  // namespace bake
