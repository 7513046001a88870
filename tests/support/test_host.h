#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/format.h"
#include "core/game_state.h"
#include "core/host_scene.h"
#include "engine/scene/layer.h"
#include "support/game_test.h"

/// The least of a scene that hosts shared layers. In every step it polls the purchase processor and delivers a watched
/// video; it credits and takes coins, and opens and closes the settings panel and the language picker. Every operation
/// is noted as its name and its numbers, such as "buyOkType 5 3".
class TestHost : public engine::Layer, public HostScene {
public:
    TestHost();

    /// The operations called since the last time.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    // What it answers.
    CoinStoreView* coinStore = nullptr;
    BigAdView* bigAd = nullptr;
    bool settingsBusy = false;
    bool moreGamesReady = false;
    bool levelStartDialogShown = false;

    CoinStoreView* heldCoinStore() override { return coinStore; }
    BigAdView* heldBigAd() override { return bigAd; }
    bool getBSettingRepresent() const override { return settingsBusy; }
    bool moresRangeIsReady() const override { return moreGamesReady; }
    bool levelStartDialogVisible() const override { return levelStartDialogShown; }

    /// Noted with "extraPack" or "piggy" after the coins.
    void UpdateGoldProcess(const CoinGrant& grant) override;
    void updateCertainlyToolState(ShowBuyToolType kind, int price, int offer) override;
    void PizzaBackToGameSinger() override;
    void showLanguageImprove() override;
    void TwelfthLanguageLayer() override;

    void ShowCoinsBonusLayer(int packId) override { note(__func__, packId); }
    void updateStoreRightCandleNum() override { note(__func__); }
    void showStoreCoinsWorry() override { note(__func__); }
    void coinStoreClosing() override { note(__func__); }
    void showLimitAdsLayer(NoVideoReason reason) override { note(__func__, reason); }
    void closeFreeCoinsAndMoreLayer() override { note(__func__); }
    void showBuyAliasType(ShowBuyToolType kind, int offer) override { note(__func__, kind, offer); }
    void buyOkType(ShowBuyToolType kind, int offer) override { note(__func__, kind, offer); }
    void BitBuyDullTypePanel() override { note(__func__); }
    void btnBuyLive(BuyLivesType type) override { note(__func__, type); }
    void SkirtLivesState() override { note(__func__); }
    void showGettingScaredLimit() override { note(__func__); }
    void onBtnShowFreeCoinsAndSuccessLayerRelax() override { note(__func__); }
    void ExampleIteratorBuyLivesLayer() override { note(__func__); }
    void quitIntrospectionTouch() override { note(__func__); }
    void updateBird() override { note(__func__); }
    void markRateRequested() override { note(__func__); }
    void showLinkLayer() override { note(__func__); }
    void BbEvaluationLayer() override { note(__func__); }
    void showMoresGameChopstick() override { note(__func__); }
    void updateRedDotRule(int count) override { note(__func__, count); }
    void ShowCrosstabOtherBtnNode() override { note(__func__); }
    void closeNewPinkBtnLifeboat() override { note(__func__); }
    void showPlayCollapse() override { note(__func__); }
    void showAmericaLayer() override { note(__func__); }
    void stopSchedule() override { note(__func__); }

    void update(float seconds) override;

protected:
    template <class... Numbers>
    void note(std::string call, Numbers... numbers) {
        ((call += fillIn(" %d", static_cast<int>(numbers))), ...);
        calls_.push_back(std::move(call));
    }

private:
    std::vector<std::string> calls_;
};

/// A launched game whose scene is a `TestHost`, standing in for the home scene. What the launch sent is forgotten.
class HostTest : public GameTest {
protected:
    explicit HostTest(drive::Options options = {});

    /// Ends the run, and launches another on the same save with a new host.
    void relaunch();
    /// Makes the host stand in for another scene.
    static void actAs(GameType scene);
    /// Brings the player far enough for ads, and has the Java side report a video.
    static void allowAdsAndVideos();

    TestHost* host = nullptr;

private:
    void launch();
};
