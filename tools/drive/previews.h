#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace drive {

// Content on its own, over a plain backdrop, for `Driver::show`. A file that is absent throws `Error`.

/// Posed at `frame` of its timeline, if given.
engine::Node* layoutPreview(const std::string& file, std::optional<int> frame);
/// In the middle of the screen, looping `animation`, if given.
engine::Node* rigPreview(const std::string& file, const std::string& animation);
/// In the middle of the screen.
engine::Node* particlesPreview(const std::string& file);

}  // namespace drive
