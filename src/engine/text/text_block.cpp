/*
 * Lays out a text and remembers the block under everything that shapes it. On a miss layOutText()
 * decodes the text, layOut() splits it at "\n", and addParagraph() shapes each paragraph, breaking
 * it only if it is too wide.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/base/per_run.h"
#include "engine/text/language.h"
#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::size_t rememberedTexts = 4096;

/// Text, font, language and wrap width.
using Request = std::tuple<std::string, std::string, std::string, float>;
PerRun<std::map<Request, std::shared_ptr<const TextBlock>, std::less<>>> recentBlocks;

void addParagraph(TextBlock& block, std::u32string_view paragraph, const std::string& font, float wrapWidth) {
    ShapedLine whole = shapeLine(paragraph, font, textLanguage());
    if (wrapWidth <= 0 || whole.width <= wrapWidth) {
        block.lines.push_back(std::move(whole));
        return;
    }
    std::vector<float> advances(paragraph.size());
    // Summed by cluster, since several glyphs may share one. A ligature puts its whole advance on
    // its first character and leaves 0 on the rest, so a forced cut inside a word does not split
    // it.
    for (const ShapedGlyph& glyph : whole.glyphs) advances[glyph.cluster] += glyph.advance;
    for (const std::u32string_view line : breakLines(paragraph, advances, wrapWidth)) {
        // Shaped again, because a cut can undo ligatures and joined forms and change the order of
        // glyphs.
        block.lines.push_back(shapeLine(line, font, textLanguage()));
    }
}

TextBlock layOut(std::u32string_view characters, const std::string& font, float wrapWidth) {
    TextBlock block;
    // With <=, "a\n" yields "a" and an empty paragraph, and an empty text yields one line. So
    // max_element below has something to point to.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(block, characters.substr(start, end - start), font, wrapWidth);
        start = end + 1;
    }
    block.size = {std::ranges::max_element(block.lines, {}, &ShapedLine::width)->width,
                  static_cast<float>(block.lines.size()) * TextBlock::lineHeight};
    return block;
}

}  // namespace

std::shared_ptr<const TextBlock> layOutText(const std::string& text, const std::string& font, float wrapWidth) {
    // A tuple of references; the map's transparent std::less<> compares it without copying
    // strings.
    const auto request = std::tie(text, font, textLanguage(), wrapWidth);
    if (const auto known = recentBlocks->find(request); known != recentBlocks->end()) return known->second;

    // Blocks that callers still hold survive this through their shared pointers.
    if (recentBlocks->size() >= rememberedTexts) recentBlocks->clear();
    auto block = std::make_shared<const TextBlock>(layOut(decodeUtf8(text), font, wrapWidth));
    recentBlocks->emplace(request, block);
    return block;
}

}  // namespace engine
