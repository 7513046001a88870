#pragma once

#include <memory>
#include <string>

#include "engine/gfx/sprite_frame.h"
#include "engine/text/text_painter.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget that shows a string. Its size is right as soon as the string is set.
class TextWidget : public Widget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text == text_) return;
        text_ = std::move(text);
        measure();
    }

protected:
    /// Sets the size from the text.
    virtual void measure() = 0;

private:
    std::string text_;
};

/// Shaped text in a font, on one line or several. Its box is that of the text with its outline.
class Label : public TextWidget {
public:
    static constexpr const char* defaultFont = "text.ttf";
    static constexpr float defaultFontSize = 32;

    explicit Label(std::string text = {}, std::string font = defaultFont, float fontSize = defaultFontSize);

    const std::string& font() const { return font_; }
    /// A font file, or "Arial" for the plain faces that also supply whatever a font file lacks.
    void setFont(std::string font);
    float fontSize() const { return fontSize_; }
    void setFontSize(float fontSize);
    /// Lines end at "\n", and before they outgrow this width; 0 sets no limit.
    void setWrapWidth(float width);
    /// How the lines stand to each other; centred at first.
    void setAlignment(Alignment alignment) { alignment_ = alignment; }

    /// The colour of the letters alone; `setColor` tints outline and shadow too.
    void setTextColor(Color color) { textColor_ = color; }
    Color textColor() const { return textColor_; }
    void setOutline(Color color, float width);
    /// A copy of the outlined text behind it.
    void setShadow(Color color, Vec2 offset, float opacity = 255) { shadow_ = {color, offset, opacity}; }

protected:
    void measure() override;
    void draw(const DrawContext& context) override;

private:
    struct Outline {
        Color color;
        float width = 0;
    };
    struct Shadow {
        Color color;
        Vec2 offset;
        float opacity = 0;
    };

    std::string font_;
    float fontSize_;
    float wrapWidth_ = 0;
    Alignment alignment_ = Alignment::centre;
    Color textColor_;
    Outline outline_;
    Shadow shadow_;
    std::shared_ptr<const TextBlock> block_;
};

/// A number drawn from a picture that holds a row of equal cells, one for each character from `first` on.
class DigitLabel : public TextWidget {
public:
    DigitLabel() = default;
    /// `picture` is a sheet frame or a file.
    DigitLabel(std::string text, std::string_view picture, Size cell, char first = '0');

    void setAtlas(std::string_view picture, Size cell, char first = '0');
    /// Room between two cells; below 0 they overlap.
    void setSpacing(float spacing);

protected:
    void measure() override;
    void draw(const DrawContext& context) override;

private:
    bool hasCellFor(char character) const;

    Frame atlas_;
    Size cell_;
    char first_ = '0';
    float spacing_ = 0;
};

}  // namespace engine
