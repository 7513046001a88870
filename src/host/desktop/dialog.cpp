/*
 * Shows a question or a notice and turns input into a yes or a no. take is fed input until answer
 * holds a value; the first answer stands, and later input is ignored. A click is judged by its
 * press and its release together, both looked up through buttonAt.
 */
#include "host/desktop/dialog.h"

#include <algorithm>

#include "engine/anim/layout.h"
#include "engine/ui/label.h"

namespace {

constexpr const char* layoutFile = "desktop_dialog.layout";
constexpr float roomForText = 200;

}  // namespace

Dialog::Dialog(const std::string& title, const std::string& text, const std::string& yes, const std::string& no)
    : root_(engine::loadLayout(layoutFile)),
      yesButton_(root_->need("yes_button")),
      noButton_(root_->need("no_button")) {
    root_->need<engine::Label>("title")->setText(title);
    root_->need<engine::Label>("yes")->setText(yes);
    root_->need<engine::Label>("no")->setText(no);

    auto* body = root_->need<engine::Label>("text");
    body->setText(text);
    // Shrinks long text and leaves short text alone: a height of 250 gives 200 / 250 = 0.8, a
    // height of 100 gives 1.
    body->setScale(std::min(1.0f, roomForText / body->size().height));

    if (no.empty()) {
        noButton_->setVisible(false);
        // The single button goes midway between the two places.
        yesButton_->setPosition(engine::lerp(noButton_->position(), yesButton_->position(), 0.5f));
    }
}

void Dialog::take(const engine::Input& input) {
    if (answer_) return;
    if (const auto* touch = std::get_if<engine::TouchInput>(&input)) {
        const std::optional<bool> button = buttonAt(touch->point);
        if (touch->event == engine::TouchEvent::began) pressed_ = button;
        // Pressing one button and releasing on the other answers nothing. When both fall outside
        // the buttons, answer_ is set to empty and the dialog stays open.
        if (touch->event == engine::TouchEvent::ended && button == pressed_) answer_ = button;
    } else if (const auto* typed = std::get_if<engine::TextInput>(&input)) {
        if (typed->text == "\n") answer_ = true;
    } else if (std::holds_alternative<engine::KeyCode>(input)) {
        answer_ = false;
    }
}

std::optional<bool> Dialog::buttonAt(engine::Vec2 point) const {
    if (yesButton_->containsWorldPoint(point)) return true;
    if (noButton_->visible() && noButton_->containsWorldPoint(point)) return false;
    return std::nullopt;
}
