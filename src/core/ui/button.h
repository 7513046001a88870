#pragma once

#include "core/ui/nodes.h"

/// The tint of a held button, and of what darkens with it.
inline constexpr engine::Color pressedTint{213, 213, 213};
/// The grey of a button that cannot be used for the moment.
inline constexpr engine::Color disabledTint{150, 150, 150};

struct TapStyle {
    /// Darkens the button while it is held.
    bool tint = true;
    /// Plays the click sound before the action.
    bool click = true;
    /// While this answers false the button does not react at all.
    std::function<bool()> when;
};

/// What a button does with each touch: the tint while it is held, then the click sound and the action.
void answerTap(engine::Widget* button, engine::TouchEvent event, const engine::Callback& action,
               const TapStyle& style = {});
/// Enables a button, or disables it and gives it the grey look. Only that grey is undone, so a tint of the
/// button's owner stays.
void setUsable(engine::Widget* button, bool usable, engine::Color grey = disabledTint);
/// Makes a widget a button, in place of any earlier action. Inside a `Popup` that is closing it ignores taps.
void onTap(engine::Widget* button, engine::Callback action, TapStyle style = {});
/// The same for the widget of that name below `root`, which it returns:
/// `onTap(panel, closeButton, [this] { close(); });`.
engine::Widget* onTap(engine::Node* root, const NodeName& button, engine::Callback action, TapStyle style = {});
