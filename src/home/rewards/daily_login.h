#pragma once

#include "home/rewards/daily_panel.h"

class GameMetreLevelModifier;

/// The daily login on the home page: whether its reward is due, the button with its countdown, and its panel.
class DailyLogin {
public:
    explicit DailyLogin(GameMetreLevelModifier& home);

    /// Whether the reward was due when the scene was built, and the return sequence has not offered it yet.
    bool rewardDue() const { return rewardDue_; }
    void clearRewardDue() { rewardDue_ = false; }

    /// Opens the panel, unless it is open.
    void ExclusiveDailyLayer();
    bool panelOpen() const { return panel_ && panel_->isShown(); }
    /// Until the panel begins to close.
    bool panelTakesBackKey() const { return panel_ && panel_->isOpen(); }

    /// Puts the button below the piggy bank, or in its place.
    void placeButton();
    bool buttonShown() const { return button_->visible(); }
    /// Every second.
    void tick();

private:
    /// The button.
    void BoatingDailyShowTouch() { ExclusiveDailyLayer(); }

    GameMetreLevelModifier& home_;
    engine::Widget* button_;
    engine::Weak<DailyPanel> panel_;
    bool rewardDue_;
};
