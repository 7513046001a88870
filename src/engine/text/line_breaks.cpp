/*
 * Cuts lines greedily: firstLineLength() measures how much fits, breakLines() stores it without
 * trailing separators and drops the same count from text and advances, which keeps the two in
 * step. The lines are views into the caller's text, which has to outlive them.
 */
#include "engine/text/line_breaks.h"

namespace engine {
namespace {

constexpr std::u32string_view neverFirst = U"、。，．！？：；）」』】〉》ー～…・っゃゅょッャュョァィゥェォ!?,.:;)%";
constexpr std::u32string_view neverLast = U"（「『【〈《(";
constexpr std::u32string_view separators = U" \u200B";

/// Chinese and Japanese are written without spaces, and may be cut almost anywhere.
bool isIdeographic(char32_t character) {
    return (character >= 0x3000 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFF60);
}

bool among(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The bans come first, so they also hold between ideographs. Refusing a break before a
    // separator keeps a run of spaces at the end of its line.
    if (among(separators, after) || among(neverFirst, after) || among(neverLast, before)) return false;
    return among(separators, before) || before == U'-' || isIdeographic(before) || isIdeographic(after);
}

/// How many characters go on the first line; at least one.
std::size_t firstLineLength(std::u32string_view text, std::span<const float> advances, float width) {
    std::size_t lastBreak = 0;
    float used = advances[0];
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Noted before the width test, so that the character that overflows can itself start the
        // next line.
        if (mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        used += advances[i];
        const bool takesRoom = advances[i] > 0 && !among(separators, text[i]);
        // With width 10 and advances of 4, the third character reaches 12; without an earlier
        // break the cut falls at 2. Spaces may overhang, as they are trimmed later.
        if (takesRoom && used > width) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::vector<std::u32string_view> breakLines(std::u32string_view paragraph, std::span<const float> advances,
                                            float width) {
    if (paragraph.empty()) return {paragraph};
    std::vector<std::u32string_view> lines;
    while (!paragraph.empty()) {
        const std::size_t length = firstLineLength(paragraph, advances, width);
        const std::u32string_view line = paragraph.substr(0, length);
        // For a line of separators alone, npos + 1 wraps to 0 and leaves it empty.
        lines.push_back(line.substr(0, line.find_last_not_of(separators) + 1));
        paragraph.remove_prefix(length);
        advances = advances.subspan(length);
    }
    return lines;
}

}  // namespace engine
