#pragma once

/// What is going on in the HUD that keeps buttons, the back key or the board from acting. Each flag is set by the
/// collaborator that it speaks of, and all are cleared when a level play starts.
struct Gates {
    bool readyGoRunning = false;
    bool effectBusy = false;  ///< A gift or a pre-level booster is playing out.

    bool tipsShowing = false;
    bool playGuideShowing = false;
    bool swapTipActive = false;
    bool aimTipActive = false;
    bool colourTipPending = false;  ///< The tips guide points at the colour-bubble button.
    bool colourTipPressed = false;  ///< That button was pressed, and no shot has left since.

    bool fiveArmed = false;
    bool sparklingArmed = false;
    bool fireballArmed = false;
    bool lanternInUse = false;

    /// Whether the HUD's buttons and the back key have to wait.
    constexpr bool holdButtons() const {
        return readyGoRunning || effectBusy || playGuideShowing || swapTipActive || aimTipActive || fiveArmed ||
               sparklingArmed || fireballArmed;
    }
};
