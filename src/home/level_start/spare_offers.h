#pragma once

#include <array>

#include "engine/anim/rig.h"
#include "engine/ui/widget.h"

class BoosterGuide;
class BoosterRow;
class GameMetreLevelModifier;

/// Offers of the level-start dialog that are switched off: their panels are there, and nothing shows them.
class SpareOffers {
public:
    SpareOffers(engine::Node* panel, BoosterRow& row, BoosterGuide& guide);

    /// The light behind the watch offer turns for ever.
    void InitActEbco();
    /// The dialog opens. It keeps the watch offer disabled and the open-free gift hidden.
    void reset();
    /// When the dialog has nearly opened and no booster has a guide: a guide to the watch offer while it is enabled,
    /// or else to the open-free gift while that shows, each once per install.
    void showLateGuide();
    /// Its close button was tapped: a super sight taken from the watch offer is spent.
    void dialogClosed();
    /// While the open-free gift is being unwrapped.
    bool busy() const { return busy_; }

    // An offer of doubled seeds, which has no buttons.
    static void CostBtnWatchDoubleEnvironmentTouch(GameMetreLevelModifier& home);
    static void onBtnSealDoubleSdkCloseTouch(engine::Node* dialog);

private:
    /// The super sight's button.
    void onBtnSightAlias();
    /// The watch offer.
    void onBtnWatchFlash();
    /// The open-free offer: a video for one of the offered boosters.
    void onConvexQuickFreeTouch();
    void unwrapGift();

    /// Closes the guide to either offer, if it is on screen.
    void closeOfferGuide();

    engine::Node* panel_;
    BoosterRow& row_;
    BoosterGuide& guide_;
    engine::Widget* watchButton_;
    engine::Widget* openFreeButton_ = nullptr;
    engine::Rig* gift_;
    std::array<engine::Rig*, 2> watchLooks_{};
    engine::Node* light_;
    engine::Node* pinkTool_;
    /// Shown once the open-free gift has been unwrapped.
    engine::Node* giftShown_;
    bool watchedForSight_ = false;
    bool busy_ = false;
    bool offerGuided_ = false;
};
