#pragma once

#include "shop/popups/holiday_gift.h"

class GameMetreLevelModifier;

/// The home side of the 20-minute offer that a run of lost levels starts: its countdown, and a button for its popup
/// that nothing brings out at present.
class HolidayOffer {
public:
    explicit HolidayOffer(GameMetreLevelModifier& home);

    engine::Widget* button() const { return button_; }
    bool popupShown() const { return popup_ && popup_->isShown(); }
    /// Opens the popup.
    void showPlanetRowLayer();
    /// Counts down. Returns whether the offer has just ended.
    bool tick();
    void end();

private:
    /// The holiday button.
    void onBtnShowHolidayGiftBegin() { showPlanetRowLayer(); }

    GameMetreLevelModifier& home_;
    engine::Widget* button_;
    engine::Weak<HolidayGiftPopup> popup_;
};
