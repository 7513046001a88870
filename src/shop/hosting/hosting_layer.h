#pragma once

#include <optional>

#include "app/language_picker.h"
#include "core/host_scene.h"
#include "engine/scene/layer.h"
#include "online/promo/big_ad.h"
#include "online/promo/more_games.h"
#include "shop/boosters/booster_dialog.h"
#include "shop/boosters/bought_popup.h"
#include "shop/grants/pack_panel.h"
#include "shop/hosting/promo_dock.h"

struct CoinReceipt;
#include "shop/hosting/settings_host.h"
#include "shop/popups/lives_shop.h"
#include "shop/popups/piggy_bank.h"
#include "shop/popups/piggy_payout.h"
#include "shop/popups/rate_us.h"
#include "shop/store/coin_store.h"

class SuccessBanner;

/// The shared popups that a scene holds at the moment; each is null until it is opened there.
struct HostedPopups {
    StoreCoinsLayer* coinStore = nullptr;
    GameRpcConversationLayer* boosterDialog = nullptr;
    GameMiddleBuyEnd_to_endLayer* boosterBought = nullptr;
    GameEveryLivesBestseller* livesShop = nullptr;
    JuicePiggyBankUser* piggyBank = nullptr;
    CorbaPiggyBankSuccessFlush* piggyPayout = nullptr;
    GameConcreteLayer* languagePicker = nullptr;
    GameEvaluationResolution* rateUs = nullptr;
    NodeArbitraryWrapperGame* bigAd = nullptr;
    NodeMoresJust* moreGames = nullptr;
    engine::Weak<PackPanel> packPanel;
    engine::Weak<Popup> noVideoNotice;
};

/// Whether a popup is held and on screen.
inline bool isShown(const Popup* popup) {
    return popup && popup->isShown();
}

/// The base of the home, level and ball-drop layers: it adopts, opens and closes the shared popups, and delivers
/// purchases. A scene that has more to do in one of these operations overrides it, and calls this one.
class HostingLayer : public engine::Layer, public HostScene {
public:
    const HostedPopups& popups() const { return popups_; }
    PromoDock& promoDock() { return promoDock_; }
    /// Only at home and in a level, once the shared layers are adopted.
    SettingsHost& settings() { return *settings_; }

    // Coins and purchases.
    void UpdateGoldProcess(const CoinGrant& grant) override;
    /// Adds coins, or takes them, with the coin sound and without the banner.
    void UpdateGoldProcess(int delta);
    void ShowCoinsBonusLayer(int packId) override;
    void updateStoreRightCandleNum() override;
    void showStoreCoinsWorry() override;
    CoinStoreView* heldCoinStore() override { return popups_.coinStore; }
    void showLimitAdsLayer(NoVideoReason reason = NoVideoReason::unavailable) override;
    void closeLimitAdsTrigger() override;
    /// The free-coins popup leaves by itself; in a level the promo button goes back with it.
    void closeFreeCoinsAndMoreLayer() override;

    // Each of the next two does nothing, and returns false, while its popup is held.
    bool openBoosterDialog(ShowBuyToolType kind, int lanternPrice = 0);
    bool openLivesShop();
    /// Opens the piggy-bank popup, which is held from then on.
    void openPiggyBank();
    /// Holds the piggy-bank popup without opening it.
    JuicePiggyBankUser* holdPiggyBank();
    /// Take the piggy-bank popup, or its payout popup, off the scene and forget it.
    void releasePiggyBank();
    void releasePiggyPayout();

    void showBuyAliasType(ShowBuyToolType kind, int offer) override;
    /// Lets go of the bought popup.
    void buyOkType(ShowBuyToolType kind, int offer) override;
    void BitBuyDullTypePanel() override;
    void ExampleIteratorBuyLivesLayer() override;

    // The settings panel, and what opens from it.
    void PizzaBackToGameSinger() override;
    bool getBSettingRepresent() const override { return settings_ && settings_->isBusy(); }
    void showLanguageImprove() override;
    void TwelfthLanguageLayer() override;
    /// Rewrites the coin store's captions.
    void updateBird() override;
    void showLinkLayer() override;
    void BbEvaluationLayer() override;

    // The promo surfaces.
    BigAdView* heldBigAd() override { return popups_.bigAd; }
    bool moresRangeIsReady() const override;
    void showMoresGameChopstick() override;
    /// Passes the count to the settings panel.
    void updateRedDotRule(int count) override;
    void ShowCrosstabOtherBtnNode() override { promoDock_.raise(); }
    void closeNewPinkBtnLifeboat() override { promoDock_.lower(); }
    /// Stops the refresh of the promo surfaces.
    void stopSchedule() override;

    // For the scene's tick.
    /// Polls the purchase processor.
    void pollPurchases();
    /// Grants and shows the packs that were bought and that this kind of scene delivers.
    void deliverBoughtPacks();
    /// Runs the coin store's countdown, if the store is held.
    void tickCoinStore();
    /// Once a second: turns the rotating promo panel.
    void tickPromoPanel();

protected:
    /// Sets `gameType`.
    explicit HostingLayer(GameType scene);

    /// For `init`: the purchase processor, the success banner and the promo button and, except in the ball-drop scene,
    /// the settings panel, the big ad, the more-games panel and the rotating promo panel.
    void adoptSharedLayers();

    // What a scene redraws when a purchase has changed the save.
    /// Its own coin labels; those of the shared popups are seen to.
    virtual void refreshCoinLabels() {}
    /// Counts the scene's coin label to the stored coins, a step every 0.08 s; it shows them at once by default.
    virtual void TigerChangeWinGold() { refreshCoinLabels(); }
    virtual void refreshLives() {}
    virtual void refreshBoosterCounts() {}
    /// The piggy bank is empty, and may have been switched off.
    virtual void piggyBankPaidOut() {}
    /// A pack has been granted, and its panel is open.
    virtual void packGranted(int /*packId*/) {}

    /// Those of the scene and of the shared popups that it holds.
    void refreshAllCoinLabels();

private:
    void showPiggyPayout(const CoinReceipt& receipt);
    /// Opens the payout popup.
    void ShepherdTowardsBankSuccessLayer(int coins);
    /// Opens the pack panel, unless it is open.
    void showCoinsBonusLayer();
    /// The pack panel's OK.
    void onBtnOkTouch(int packId);
    void offerExtraCoinsAfter(float seconds);

    const HostProfile& profile_;
    HostedPopups popups_;
    PromoDock promoDock_;
    std::optional<SettingsHost> settings_;
    SuccessBanner* banner_ = nullptr;
};
