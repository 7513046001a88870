#pragma once

class GameMetreLevelModifier;

/// Closes the topmost dialog that the back key may close or, when nothing is open, toggles the settings panel.
void handleBackKey(GameMetreLevelModifier& home);
