/*
 * Keeps a line of UTF-8 text, edits it from typed input and shows it, or a placeholder, through a
 * child label. A lifted touch takes the focus, a single weak pointer that the fields share, and
 * typed input goes to the field that holds it. Changes to the text, placeholder or focus end in
 * refresh(), which picks what the label shows; fitting the label waits until it is drawn.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float placeholderOpacity = 128;
constexpr float caretWidth = 2;

PerRun<Weak<TextField>> focus;

bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

// Drops the trailing continuation bytes and then the lead byte: for the two bytes C3 A9, the loop
// takes A9 and the last line C3.
void eraseLastCharacter(std::string& text) {
    while (!text.empty() && !startsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

TextField::TextField(Size size) : label_(add<Label>()) {
    setSize(size);
    setTouchable(true);
    setCascades(true);
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    while (maxLength_ > 0 && std::ranges::count_if(text_, startsCharacter) > maxLength_) eraseLastCharacter(text_);
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

bool TextField::focused() const {
    return focus->get() == this;
}

void TextField::setFocused(bool focused) {
    if (focused == this->focused()) return;
    // The focus moves before either field refreshes, because refresh() asks focused().
    TextField* previous = std::exchange(*focus, focused ? this : nullptr);
    if (previous) previous->refresh();
    refresh();
}

void TextField::type(std::string_view input) {
    const std::size_t end = input.find('\n');
    std::string text = text_;
    for (const char byte : input.substr(0, end)) {
        if (byte == '\b') eraseLastCharacter(text);
        // The cast matters where char is signed: bytes of 0x80 and above would be negative and be
        // dropped like control characters.
        if (static_cast<unsigned char>(byte) >= ' ') text += byte;
    }
    setText(std::move(text));
    if (end != std::string_view::npos) setFocused(false);
}

bool TextField::follow(TouchEvent event, Vec2 /*worldPoint*/) {
    if (event == TouchEvent::ended) setFocused(true);
    return false;
}

void TextField::refresh() {
    const bool showsPlaceholder = text_.empty() && !focused();
    label_->setText(showsPlaceholder ? placeholder_ : text_);
    label_->setOpacity(showsPlaceholder ? placeholderOpacity : 255);
}

// The label is fitted here because the field's size and the label's font can change without notice.
void TextField::drawSubtree(const DrawContext& context) {
    label_->setPosition(size().centre());
    // A label 300 wide in a field of 200 is scaled by 2/3; a narrower one is not enlarged.
    label_->setScale(label_->size().width > size().width ? size().width / label_->size().width : 1);
    Widget::drawSubtree(context);
    if (!focused()) return;

    const Rect text = label_->box();
    DrawContext caret = context;
    caret.paint.color = label_->textColor() * label_->color();
    caret.fill({{text.right(), text.bottom()}, {caretWidth, text.size.height}});
}

void typeIntoFocusedField(std::string_view input) {
    if (TextField* field = focus->get(); field && field->visibleInTree()) field->type(input);
}

}  // namespace engine
