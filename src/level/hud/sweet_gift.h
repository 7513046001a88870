#pragma once

#include "core/ui/popup.h"

struct Hud;

/// The offer of the sweet gift, which the player buys from the Java side. No flow opens it at present.
class SweetGift {
public:
    explicit SweetGift(Hud& hud) : hud_(hud) {}

    /// Opens it, with the promo button beside it, unless it is open already.
    void showSweetGiftLayer();
    /// Removes it at once.
    void closeSweetGiftLayer();

private:
    /// `buy`, or else the close button.
    void onBtnSweetGiftTouch(bool buy);

    Hud& hud_;
    engine::Weak<Popup> popup_;
};
