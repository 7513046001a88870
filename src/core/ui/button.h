#pragma once

#include "core/ui/nodes.h"

struct TapStyle {
    /// Darkens the button while it is held.
    bool tint = true;
    /// Plays the click sound before the action.
    bool click = true;
    /// While this answers false the button does not react at all.
    std::function<bool()> when;
};

/// Makes a widget a button, in place of any earlier action. Inside a `Popup` that is closing it ignores taps.
void onTap(engine::Widget* button, engine::Callback action, TapStyle style = {});
/// The same for the widget of that name below `root`, which it returns:
/// `onTap(panel, closeButton, [this] { close(); });`.
engine::Widget* onTap(engine::Node* root, const NodeName& button, engine::Callback action, TapStyle style = {});
