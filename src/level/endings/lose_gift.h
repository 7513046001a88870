#pragma once

#include "core/ui/popup.h"

struct Hud;

/// The first offer when the shots have run out: three more for a video. Closing it leads to the continue dialog.
class LoseGift {
public:
    explicit LoseGift(Hud& hud) : hud_(hud) {}

    void show();
    bool isShown() const { return popup_ != nullptr; }

private:
    /// The video button.
    void onBtnLoseGiftTouch();
    /// Closes and removes the popup, and goes on with `next`.
    void closeLoseGift(engine::Callback next);

    Hud& hud_;
    Popup* popup_ = nullptr;
};
