/*
 * Two widgets that size themselves by their text: Label paints shaped text, DigitLabel copies
 * cells from a picture. Setters that affect the size call measure(). For Label this also renews
 * block_, which draw() paints as shadow, outline and letters, in that order, so that each covers
 * the one before.
 */
#include "engine/ui/label.h"

#include "engine/base/missing.h"
#include "engine/gfx/pictures.h"
#include "engine/text/text_block.h"

namespace engine {

Label::Label(std::string text, std::string font, float fontSize) : font_(std::move(font)), fontSize_(fontSize) {
    setText(std::move(text));
    // An empty text equals the initial one, so setText() returns early and block_ would stay null,
    // though draw() dereferences it.
    if (!block_) Label::measure();
}

void Label::setFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    measure();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    measure();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    measure();
}

void Label::setOutline(Color color, float width) {
    outline_ = {color, width};
    measure();
}

void Label::measure() {
    const float rim = 2 * outline_.width;
    // The layout counts in font sizes and knows no outline: wrap width 200, outline 4 and font
    // size 32 give (200 - 8) / 32 = 6. The 0 means no wrapping and also avoids dividing by a font
    // size of 0.
    block_ = layOutText(text(), font_, wrapWidth_ > rim && fontSize_ > 0 ? (wrapWidth_ - rim) / fontSize_ : 0);
    setSize({block_->size.width * fontSize_ + rim, block_->size.height * fontSize_ + rim});
}

void Label::draw(const DrawContext& context) {
    // Centring the block leaves the outline's width free on each side of the measured box.
    const Vec2 origin = size().centre() - block_->size.centre() * fontSize_;
    if (shadow_.opacity > 0) {
        DrawContext faint = context;
        faint.paint.alpha *= shadow_.opacity / 255;
        paintText(faint, *block_, {origin + shadow_.offset, fontSize_, alignment_, shadow_.color, outline_.width});
    }
    if (outline_.width > 0)
        paintText(context, *block_, {origin, fontSize_, alignment_, outline_.color, outline_.width});
    paintText(context, *block_, {origin, fontSize_, alignment_, textColor_});
}

DigitLabel::DigitLabel(std::string text, std::string_view picture, Size cell, char first) {
    setAtlas(picture, cell, first);
    setText(std::move(text));
}

void DigitLabel::setAtlas(std::string_view picture, Size cell, char first) {
    atlas_ = frameNamed(picture);
    cell_ = cell;
    first_ = first;
    measure();
}

void DigitLabel::setSpacing(float spacing) {
    spacing_ = spacing;
    measure();
}

bool DigitLabel::hasCellFor(char character) const {
    // Testing the middle of the cell forgives a picture that is slightly too narrow: with cells of
    // 20 from '0', '9' has its middle at 190 and passes at a width of 195. Characters before
    // first_ come out negative.
    const float middle = (static_cast<float>(character - first_) + 0.5f) * cell_.width;
    return atlas_ && middle > 0 && middle < atlas_->size.width;
}

void DigitLabel::measure() {
    const auto count = static_cast<float>(text().size());
    // There is one gap fewer than cells: three cells of 20 with spacing 2 make 64.
    setSize({text().empty() ? 0 : count * (cell_.width + spacing_) - spacing_, cell_.height});
    for (const char character : text()) {
        if (atlas_ && character != ' ' && !hasCellFor(character)) {
            reportMissing("glyph", std::string{character} + " in " + atlas_->name);
        }
    }
}

void DigitLabel::draw(const DrawContext& context) {
    float x = 0;
    for (const char character : text()) {
        if (hasCellFor(character)) {
            // The whole row is shifted until the wanted cell lies at x: for '3' at x = 40, with
            // cells of 20 from '0', it starts at -20.
            const float rowStart = x - static_cast<float>(character - first_) * cell_.width;
            drawFrame(context, *atlas_, {{rowStart, 0}, {atlas_->size.width, cell_.height}}, {{x, 0}, cell_});
        }
        x += cell_.width + spacing_;
    }
}

}  // namespace engine
