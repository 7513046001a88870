#pragma once

#include "engine/ui/label.h"

/// The next number on the way to `target`: a fifth of a large gap, then single steps, then the target itself.
int countUpStep(int shown, int target);

/// Rolls a coin label from the number it shows to `coins`, one step every `interval` seconds. At the end it
/// shrinks from eight digits on and otherwise keeps its scale.
void rollCoinLabel(engine::TextWidget* label, int coins, float interval);
/// Shows `coins` at once, and ends any roll. Its scale becomes 1, or less from eight digits on.
void setCoinLabel(engine::TextWidget* label, int coins);
