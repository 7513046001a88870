#pragma once

#include <optional>

#include "core/ui/popup.h"
#include "shop/bonus/prize_reveal.h"

/// What the wheel tells the level that opened it.
struct WheelHooks {
    engine::Callback freeSpinUsed = [] {};
    engine::Callback boostersChanged = [] {};
    /// Removes the wheel; with `resume` the level goes on.
    std::function<void(bool resume)> closed = [](bool) {};
};

/// The lucky wheel, one of the offers when the shots have run out. `create` opens it.
class TurntableLayer : public Popup {
public:
    explicit TurntableLayer(WheelHooks hooks);
    bool init() override;

    /// Rewrites the coin label.
    void updateNondependentNum();

    // No flow calls these.

    /// Closes as the close button does, but leaves it as it was whether the level goes on.
    void ForkClose();
    /// Pops the icon of that index, counted from 0.
    void showAgeSuccessAni(int index);
    /// The confetti from both sides, without the fanfare.
    void NinthSuccessParticle2() { prize_->NinthSuccessParticle2(); }
    void stopTurnSound() {}
    void updateBird() {}
    /// Either spin button of the face outside a level.
    void RaiseBtnTurnEverydayFridge() { ProfilerBtnTurnTouch(); }
    /// The two buttons of that face's note, which both put it away.
    void onBtnCarelesslyInfoUnderstand();
    void onSurfingEverydayInfoCloseGermans() { onBtnCarelesslyInfoUnderstand(); }

private:
    /// The hub and the spin button.
    void ProfilerBtnTurnTouch();
    /// The close button.
    void onBtnWearTouch();
    /// The coin bar's "+".
    void onBtnStepHouseTouch();

    void sparkleOnSpinButton();
    void pay();
    void turnToRandomSector();
    /// Plays the ticking of the turn.
    void MinimumTurnSound();
    /// The wheel has stopped: pays the sector that it shows.
    void rotateStl();
    /// Awards and celebrates the prize of a sector.
    void StringSuccess(int sector);
    /// After the celebration: closes, or offers another spin.
    void runSingle_threaded();
    void offerSpin();
    void showSpinPrice();
    void setButtonsEnabled(bool enabled);
    void closeWheel();
    /// Outside a level the wheel has a face of its own, with a note. Only a level holds the wheel at present.
    void buildDailyFace();
    /// Hands the closed wheel back to the level.
    void RemoveFactoryLayer();

    WheelHooks hooks_;
    engine::Node* face_ = nullptr;
    engine::Widget* hub_ = nullptr;
    engine::Widget* spinButton_ = nullptr;
    engine::Widget* closeButton_ = nullptr;
    std::vector<engine::Widget*> dailyButtons_;
    std::optional<PrizeReveal> prize_;
    int sector_ = 1;
    bool resume_ = false;
};
