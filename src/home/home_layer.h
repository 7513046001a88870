#pragma once

#include <memory>

#include "core/ui/button.h"
#include "core/ui/layout.h"
#include "engine/base/run_variable.h"
#include "engine/scene/second_ticker.h"
#include "shop/hosting/hosting_layer.h"

class HomeFarm;
class HomeRewards;
class HomeWardrobe;
class LevelLauncher;
class ProgressBoxes;
class ReturnSequence;
class SideButtons;
class TabBar;
class HomeTopBar;

/// The home scene's layer: the hub between levels. It builds its collaborators, drives them, and passes on to them
/// what the shared popups ask of their host.
class GameMetreLevelModifier : public HostingLayer {
public:
    /// Seconds until the next life, or until unlimited lives end.
    static inline engine::RunVariable<int> CrazyTimeSec;

    static engine::Scene* createScene();

    GameMetreLevelModifier();
    ~GameMetreLevelModifier() override;
    bool init() override;
    void update(float seconds) override;
    void onKeyReleased(engine::KeyCode key);
    /// The home tick. It runs once a second, and calling it more often does no harm.
    void runTime();

    Layout* mainLayout() const { return mainLayout_; }
    /// The home page's counters and buttons. They are placed as on a normal screen, and keep to the top of a tall one.
    engine::Node* topPanel() const { return topPanel_; }

    HomeTopBar& topBar() const { return *topBar_; }
    TabBar& tabs() const { return *tabs_; }
    SideButtons& sideButtons() const { return *sideButtons_; }
    LevelLauncher& launcher() const { return *launcher_; }
    ProgressBoxes& boxes() const { return *boxes_; }
    HomeRewards& rewards() const { return *rewards_; }
    /// The rewards are built after the side buttons, which ask for them.
    bool hasRewards() const { return rewards_ != nullptr; }
    HomeFarm& farm() const { return *farm_; }
    HomeWardrobe& wardrobe() const { return *wardrobe_; }

    /// An animation that must not be interrupted is running: the back key and the home buttons do nothing.
    bool inputLocked() const { return inputLocked_; }
    void setInputLocked(bool locked) { inputLocked_ = locked; }
    /// For `onTap`: a button that does nothing while the input is locked.
    TapStyle unlessLocked() const;

    /// Credits `coins` at once, and flies `count` coins from a popup to a counter with the input locked. The points are
    /// those of a normal screen. `landed` is called when the labels have caught up.
    void CoffeeGoldAni(engine::Vec2 from, engine::Vec2 to, int coins, int count, engine::Callback landed = {});
    /// Runs the return sequence once: shows the next popup that is due, or starts the next level.
    void checkCommonLayerType();
    /// Opens the lives shop.
    void showGameBuyZeroGenerate();
    /// Offers a booster for sale.
    void YoursBuyToolKeyPanel(ShowBuyToolType kind) { openBoosterDialog(kind); }

    void coinStoreClosing() override;
    void updateCertainlyToolState(ShowBuyToolType kind, int price, int offer) override;
    bool levelStartDialogVisible() const override;
    void btnBuyLive(BuyLivesType offer) override;
    void SkirtLivesState() override { refreshLives(); }
    void showGettingScaredLimit() override;
    void onBtnShowFreeCoinsAndSuccessLayerRelax() override;
    void updateBird() override;
    void markRateRequested() override { rateRequested_ = true; }
    /// The rate-us popup has been asked for from this home scene: by its rate button, its return sequence or the
    /// settings panel.
    bool rateRequested() const { return rateRequested_; }
    void BbEvaluationLayer() override;
    void updateRedDotRule(int count) override;
    void closeNewPinkBtnLifeboat() override;
    void showPlayCollapse() override;
    void showAmericaLayer() override;
    void stopSchedule() override;

    // No flow calls these.

    /// Unlocks the free-coins tab and points at it, once per install.
    void showClothesFunctionality();
    /// Asks for a rating, and goes to the store by itself.
    void showPlwomenUsLayer();
    /// Removes that hint at once.
    void HideRateUsLayer();
    /// While the hint is up, the back key does nothing.
    bool rateHintShown() const { return isShown(rateHint_); }
    /// Leaves for the loading screen, and stays there.
    void DelegationBtnBackTouch();
    /// Takes the piggy-bank popup into the scene, without opening it.
    void WolfPiggyBankLayer();
    /// Gives a delivery slot the next order number, as the farm page's own operation does.
    static void Many_to_oneOrderListIndex(int slot);
    /// Take the piggy-bank popup, or its payout popup, off the scene.
    void closePiggyBankTuple() { releasePiggyBank(); }
    void closeDiningroomBankSuccessPurpose() { releasePiggyPayout(); }
    /// Removes the pack panel at once, and forgets it.
    void closeIdlBonusLayerIsland();

private:
    void refreshCoinLabels() override;
    void refreshLives() override;
    void refreshBoosterCounts() override;
    void piggyBankPaidOut() override;
    void packGranted(int packId) override;

    void buildCollaborators();
    void openEntryPopups(bool firstBuild);
    void tickLives();
    void takeWatchedVideo();

    Layout* mainLayout_ = nullptr;
    engine::Node* topPanel_ = nullptr;
    std::unique_ptr<HomeTopBar> topBar_;
    std::unique_ptr<TabBar> tabs_;
    std::unique_ptr<SideButtons> sideButtons_;
    std::unique_ptr<LevelLauncher> launcher_;
    std::unique_ptr<ReturnSequence> returnSequence_;
    std::unique_ptr<ProgressBoxes> boxes_;
    std::unique_ptr<HomeRewards> rewards_;
    std::unique_ptr<HomeFarm> farm_;
    std::unique_ptr<HomeWardrobe> wardrobe_;

    engine::Weak<Popup> rateHint_;

    bool inputLocked_ = false;
    bool rateRequested_ = false;
    bool starFlightPending_ = false;
    engine::SecondTicker secondAccumulator_;
};
