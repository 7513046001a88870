#pragma once

#include <string>

#include "bake/frame/source.h"

namespace bake {

/// A PNG file that shows, each with its name and its bounds, the pictures whose "feature/file.svg/name" has a match
/// for the regular expression `pattern`. The fewer they are, the larger they are drawn.
std::string contactSheet(const Path& content, const std::string& pattern);

}  // namespace bake
