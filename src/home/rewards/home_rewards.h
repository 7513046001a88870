#pragma once

#include "home/rewards/daily_login.h"
#include "home/shell/tab_page.h"
#include "shop/free_coins/free_coins_page.h"

/// The free-coins page, the video-reward panel and the daily login, as the home layer sees them.
class HomeRewards : public TabPage {
public:
    explicit HomeRewards(GameMetreLevelModifier& home);
    virtual ~HomeRewards() = default;

    engine::Node* preparePage() override;
    /// Opens the free-coins page as a popup.
    void openFreeCoinsPopup();
    /// Pays a watched video that no feature has asked for.
    void payUnclaimedVideo();
    /// Tells that today's videos are used up.
    void showGettingScaredLimit() { videoRewards_.RetrieveFreeCollectLayer().showGettingScaredLimit(); }

    /// Whether the daily reward was due when the scene was built, and the return sequence has not offered it yet.
    bool dailyRewardDue() const { return daily_.rewardDue(); }
    void clearDailyRewardDue() { daily_.clearRewardDue(); }
    /// Opens the daily-login panel.
    void ExclusiveDailyLayer() { daily_.ExclusiveDailyLayer(); }
    /// The daily-login panel holds back the back key until it begins to close.
    bool dailyPanelOpen() const { return daily_.panelTakesBackKey(); }

    /// The piggy-bank button has come or gone: moves the buttons below it.
    void placeButtons() { daily_.placeButton(); }
    bool dailyButtonShown() const { return daily_.buttonShown(); }
    /// Every second: the free gift, the free drops and the daily countdown.
    void tick();
    void refreshCoins();
    /// While coins fly in, the buttons of the video-reward panel and the page's close button wait.
    void holdButtons(bool held);
    void updateBird();
    /// While the free-coins page or the video-reward panel is on screen.
    bool blocksBackKey() const { return pageOnScreen() || videoRewards_.panelShown(); }

private:
    /// The one free-coins page of the visit, which serves the tab and the popup. It is built when there is none, and
    /// then `built` is set.
    FreeCoinsPage* showFreeWetPrizeMoreLayer(bool& built);
    /// From the page's building until its close button; a tab that has been left keeps it open.
    FreeCoinsPage* openPage() const;
    FreeCoinsPage* pageOnScreen() const;
    void payCoins(engine::Vec2 from, int coins, engine::Callback landed);
    void enterBallDrop();
    void showTabMarks();

    GameMetreLevelModifier& home_;
    DailyLogin daily_;
    VideoRewards videoRewards_;
    engine::Node* tabDot_;
    engine::Weak<FreeCoinsPage> page_;
};
