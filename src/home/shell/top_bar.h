#pragma once

#include "engine/ui/label.h"

class GameMetreLevelModifier;

/// The lives and the coins at the top of the home page, each with the button to its shop.
class HomeTopBar {
public:
    /// Where the coin is on a normal screen: the end of a coin fly-in.
    static constexpr engine::Vec2 coinIcon{458.72f, 1240.44f};

    explicit HomeTopBar(GameMetreLevelModifier& home);

    // Each shows what the save holds.
    void showLives();
    void showCoins();
    /// Counts the coin label down to it, after a payment.
    void countCoinsDown();

    void updateBird();

private:
    /// The add-lives button.
    void ProbablyBtnAddLivesClient();
    /// The add-coins button.
    void ActualBtnAddDtdTouch();
    /// One step of the count-down.
    void runIceGoldSubtract();

    GameMetreLevelModifier& home_;
    engine::Node* unlimitedMark_;
    engine::Label* livesLabel_;
    engine::Label* timerLabel_;
    engine::Label* fullLabel_;
    engine::Label* coinLabel_;
};

/// The next number on the way down to `target`: a tenth of a large gap, then single steps.
int countDownStep(int shown, int target);
