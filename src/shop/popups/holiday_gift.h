#pragma once

#include "core/key_value.h"
#include "core/ui/popup.h"

/// The popup of the offer that lasts twenty minutes, in a level and at home. It opens as it is made.
class HolidayGiftPopup : public Popup {
public:
    static constexpr BoolKey offerRunning{"pick_rollerskating"};

    static void startOffer();
    static void endOffer();
    /// 0 or less when the offer has run out, or never ran.
    static int secondsLeft();

    /// `mascot` stands on the gifts. `closed` is called when the popup has removed itself.
    HolidayGiftPopup(engine::Node* mascot, engine::Callback closed = {});

    void updateClock();

private:
    /// The buy button.
    static void Data_awareBtnPlanetGiftExceptTouch();
    /// The close button.
    void BuildingBtnPlanetFoundCloseTouch();

    engine::Callback closed_;
};
