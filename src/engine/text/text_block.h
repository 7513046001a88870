#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/shaper.h"

namespace engine {

/// A text that is shaped and cut into lines. Lengths are in multiples of the font size.
struct TextBlock {
    /// The same for every font, so that a change of language moves no caption.
    static constexpr float lineHeight = 1.2f;
    /// From the bottom of a line; puts capitals and digits in its middle.
    static constexpr float baseline = 0.24f;

    std::vector<ShapedLine> lines;  ///< From the top; at least one.
    Size size;                      ///< As wide as the widest line.
};

/// Lays out UTF-8 in the present language. Lines end at "\n" and, if `wrapWidth` is above 0, before they outgrow it.
/// Needs no renderer, and remembers recent texts.
std::shared_ptr<const TextBlock> layOutText(const std::string& text, const std::string& font, float wrapWidth);

}  // namespace engine
