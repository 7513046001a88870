#pragma once

#include "core/ui/popup.h"
#include "home/wardrobe/closet.h"

/// Offers a garment for coins or for pandas. Once it closes, its buttons do nothing.
class GarmentPopup : public Popup {
public:
    struct Hooks {
        std::function<void(Garment, Currency)> bought;
        std::function<void(Currency)> tooPoor;
    };

    explicit GarmentPopup(Hooks hooks);

    void offer(Garment garment);
    /// Lets the player try the pandas again, after the level-start dialog that their lack has opened.
    void enablePandaButton();
    void updateBird();

private:
    void pay(Currency currency);
    void dismiss();

    Hooks hooks_;
    Garment garment_;
    engine::Widget* pandaButton_;
};
