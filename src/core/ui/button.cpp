/*
 * Makes widgets react as buttons. onTap installs a handler that passes each touch to answerTap,
 * which looks after the tint, the conditions, the click sound and the action. Colour doubles as
 * state here: answerTap and setUsable each undo only the tint they recognise as their own.
 */
#include "core/ui/button.h"

#include "core/sounds.h"
#include "core/ui/popup.h"

using namespace engine;

namespace {

bool isInClosingPopup(const Node* node) {
    // The search starts at the node itself and climbs to the root, so a closing popup at any level
    // counts.
    for (; node; node = node->parent()) {
        if (const auto* popup = dynamic_cast<const Popup*>(node); popup && popup->isClosing()) return true;
    }
    return false;
}

}  // namespace

void answerTap(Widget* button, TouchEvent event, const Callback& action, const TapStyle& style) {
    if (event == TouchEvent::moved) return;
    // Only our own tint is undone, so a button that its owner has greyed stays grey.
    if (button->color() == pressedTint) button->setColor(white);
    // Checked after the tint is undone, so a button does not stay dark when the touch is cancelled
    // or its condition fails while it is held.
    if (event == TouchEvent::cancelled || isInClosingPopup(button) || (style.when && !style.when())) return;

    if (event == TouchEvent::began) {
        // A button with another colour keeps it and gets no held look.
        if (style.tint && button->color() == white) button->setColor(pressedTint);
        return;
    }
    if (style.click) playSoundSurvey(Sounds::click);
    if (action) action();
}

void setUsable(Widget* button, bool usable, Color grey) {
    button->setEnabled(usable);
    if (!usable) {
        button->setColor(grey);
    } else if (button->color() == grey) {
        button->setColor(white);
    }
}

void onTap(Widget* button, Callback action, TapStyle style) {
    button->setTouchable(true);
    button->setTouchHandler([button, action = std::move(action), style = std::move(style)](Widget*, TouchEvent event) {
        answerTap(button, event, action, style);
    });
}

Widget* onTap(Node* root, const NodeName& button, Callback action, TapStyle style) {
    Widget* found = nodeIn<Widget>(root, button);
    onTap(found, std::move(action), std::move(style));
    return found;
}
