#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"

namespace engine {

/// A box with one line of text that the player types after a tap on it.
class TextField : public Widget {
public:
    explicit TextField(Size size = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// Shown faintly while the field is empty and not being typed in.
    void setPlaceholder(std::string placeholder);
    /// In characters; 0 sets no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    /// The child that shows the text, for setting its font and colour.
    Label* label() const { return label_; }

    /// At most one field has the focus, and only while it is on stage.
    bool focused() const;
    void setFocused(bool focused);
    /// UTF-8; "\b" erases a character and "\n" gives up the focus.
    void type(std::string_view input);

protected:
    bool follow(TouchEvent event, Vec2 worldPoint) override;
    void drawSubtree(const DrawContext& context) override;
    void onExit() override { setFocused(false); }

private:
    void refresh();

    Ref<Label> label_;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
};

/// Does nothing while no field has the focus.
void typeIntoFocusedField(std::string_view input);

}  // namespace engine
