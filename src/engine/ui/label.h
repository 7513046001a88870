#pragma once

#include <string>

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

}  // namespace engine
