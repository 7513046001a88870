#pragma once

#include <array>

#include "level/level_ui.h"
#include "level/win/win_plan.h"

/// The piggy bank on the win panel, and the coins that fly into it from the stars.
class PiggyDeposit {
public:
    /// `markReached` is called when the last coin has brought the bank to a mark that the player is to hear of.
    PiggyDeposit(engine::Node* panel, engine::Callback markReached);

    static PiggyState savedState();
    /// Stores the deposit, and plays it.
    void play(int wonLevel, const PiggyState& before, const WinPlan& plan);
    /// Ends the play, and shows the stored balance.
    void finish();

private:
    /// The flight of the coin of that star, from 0.
    void runGoldAni(int star, int amount, bool last);
    void arrive(engine::Node* coin, int amount, bool last);
    /// The piggy bank pops up, and gulps so many coins.
    void runBiggyChampionAni(int gulps);

    engine::Node* area_;
    engine::TextWidget* balance_;
    engine::Rig* piggy_;
    std::array<engine::Rig*, 3> coins_{};
    engine::Callback markReached_;
    int shown_ = 0;
};
