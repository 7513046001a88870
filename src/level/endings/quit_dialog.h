#pragma once

#include "core/ui/popup.h"

struct Hud;

/// Asks whether to give up a level that is still being played.
class QuitDialog {
public:
    explicit QuitDialog(Hud& hud) : hud_(hud) {}

    void show();
    /// Closes it; true while it is there.
    bool takeBackKey();
    /// Removes it at once.
    void closeQuitDestinationLayer();

private:
    /// The quit button.
    void onTrainQuitTouch();
    /// The close button, the cancel button and the back key.
    void closeQuitDestinationLayerAni();

    Hud& hud_;
    Popup* popup_ = nullptr;
};
