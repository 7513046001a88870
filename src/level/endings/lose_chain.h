#pragma once

#include "shop/popups/holiday_gift.h"

struct Hud;

/// From giving up or quitting to the level-failed popup: the lose banner, on every sixth loss an offer that lasts
/// twenty minutes, and the breaking heart.
class LoseChain {
public:
    explicit LoseChain(Hud& hud) : hud_(hud) {}

    /// The continue was declined.
    void showGameVideoLayer();
    /// The player quits: only the heart breaks, after `wait`.
    void quit(float wait);
    /// It starts once, and from then on the back key does nothing.
    bool started() const { return started_; }
    /// Counts the offer down, also once its popup has closed.
    void tickSecond();

private:
    /// Counts the loss.
    void closeGameRushLayer();
    /// Opens the offer.
    void showPlanetRowLayer();
    /// The loss of a life, and the offers that follow a failure.
    void showLoseSteep();
    void breakHeart();

    Hud& hud_;
    engine::Weak<HolidayGiftPopup> offer_;
    bool started_ = false;
    bool limitedGiftRunning_ = false;
};
