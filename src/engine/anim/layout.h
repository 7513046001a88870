#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// Builds the nodes of a layout file, such as "language_picker.layout", for the present screen height.
/// A file that is absent is recorded as missing, and gives an empty node.
Node* loadLayout(std::string_view file);

}  // namespace engine
