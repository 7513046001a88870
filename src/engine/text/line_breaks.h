#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Cuts a paragraph into lines no wider than `width`; `advances` holds the width of each character. Lines end at
/// spaces, after hyphens and between ideographs, and inside a word only when the word is wider than a line.
std::vector<std::u32string_view> breakLines(std::u32string_view paragraph, std::span<const float> advances,
                                            float width);

}  // namespace engine
