#pragma once

#include "core/ui/popup.h"

class GameMetreLevelModifier;

/// Operations of the home scene that no flow calls at present.
class HomeSpareOperations {
public:
    explicit HomeSpareOperations(GameMetreLevelModifier& home) : home_(home) {}

    /// Unlocks the free-coins tab and points at it, once per install.
    void showClothesFunctionality();
    /// Asks for a rating, and goes to the store by itself.
    void showPlwomenUsLayer();
    /// Removes that hint at once.
    void HideRateUsLayer();
    /// Removes the no-video notice at once.
    void closeLimitAdsTrigger();
    /// Leaves for the loading screen, and stays there.
    void DelegationBtnBackTouch();
    /// Takes the piggy-bank popup into the scene, without opening it.
    void WolfPiggyBankLayer();
    /// Take the piggy-bank popup, or its payout popup, off the scene.
    void closePiggyBankTuple();
    void closeDiningroomBankSuccessPurpose();

private:
    GameMetreLevelModifier& home_;
    engine::Weak<Popup> rateHint_;
};
