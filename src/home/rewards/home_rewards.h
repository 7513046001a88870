#pragma once

#include "home/shell/tab_page.h"

class GameMetreLevelModifier;

/// The free-coins page, the video-reward panel and the daily login, as the home layer sees them.
class HomeRewards : public TabPage {
public:
    explicit HomeRewards(GameMetreLevelModifier& home);
    virtual ~HomeRewards() = default;

    engine::Node* preparePage() override { return page_; }
    /// Opens the free-coins page as a popup.
    void openFreeCoinsPopup() {}
    /// Pays a watched video that no feature has asked for.
    void payUnclaimedVideo() {}
    /// Tells that today's videos are used up.
    void showGettingScaredLimit() {}

    /// Whether the daily reward was due when the scene was built, and the return sequence has not offered it yet.
    bool dailyRewardDue() const { return dailyRewardDue_; }
    void clearDailyRewardDue() { dailyRewardDue_ = false; }
    /// Opens the daily-login panel.
    void ExclusiveDailyLayer() {}
    bool dailyPanelOpen() const { return false; }

    /// The piggy-bank button has come or gone: moves the buttons below it.
    void placeButtons() {}
    /// Every second: the free gift, the free drops and the daily countdown.
    void tick() {}
    void refreshCoins() {}
    void updateBird() {}
    /// While the free-coins page is on screen.
    bool blocksBackKey() const { return page_->visible(); }

private:
    engine::Node* page_;
    bool dailyRewardDue_ = false;
};
