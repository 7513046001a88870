#pragma once

#include "core/player/wallet.h"

namespace engine {
class Node;
}

/// Coins on their way to the player, with what comes along.
struct CoinGrant {
    int coins = 0;
    bool quiet = false;         ///< Without the success banner.
    bool starterFlags = false;  ///< With the starter pack's extras.
    bool extraPack = false;     ///< With the first purchase's colour bubbles and lives.
    bool piggy = false;         ///< The piggy bank's payout.
};

/// The coin store, as the purchase processor sees it.
class CoinStoreView {
public:
    /// Rolls its coin label to the player's coins.
    virtual void updateNondependentNum() = 0;
    /// Lays its rows out again after the first purchase.
    virtual void updateCompatibleNodePos() = 0;
    /// Grants bundle 1 to 5 before it returns, and has its pack panel shown.
    virtual void costDisturbPreventAndUpdateStoreState(int bundle) = 0;

protected:
    ~CoinStoreView() = default;
};

enum class BigAdMode { none = 0, quitDialog = 1, startAd = 2, ownAd = 3 };

/// The big-ad popup, as the purchase processor and the settings panel see it.
class BigAdView {
public:
    /// Whether it has something to show.
    virtual bool moresRangeIsReady() const = 0;
    virtual void show(BigAdMode mode) = 0;
    /// Shows the two buttons of the quit dialog.
    virtual void showStoryButtom() = 0;

protected:
    ~BigAdView() = default;
};

/// The text of the notice that no video can be shown.
enum class NoVideoReason { unavailable = 0, dailyLimit = 1 };

/// All that a shared layer asks of the scene that holds it. The home, level and ball-drop layers each override the
/// operations of the popups they host; the rest do nothing.
class HostScene {
public:
    virtual ~HostScene() = default;

    // Coins and purchases.

    /// Credits coins and shows them.
    virtual void UpdateGoldProcess(const CoinGrant&) {}
    /// Opens the pack panel. Packs 0 to 4, the bundles, are granted already; it grants any other.
    virtual void ShowCoinsBonusLayer(int /*packId*/) {}
    /// The coins have changed: plays the coin sound and refreshes every coin label.
    virtual void updateStoreRightCandleNum() {}
    /// Opens the coin store.
    virtual void showStoreCoinsWorry() {}
    /// Null until the scene has opened the store.
    virtual CoinStoreView* heldCoinStore() { return nullptr; }
    /// The coin store has begun to close.
    virtual void coinStoreClosing() {}
    /// Shows the notice that no video can be shown.
    virtual void showLimitAdsLayer(NoVideoReason = NoVideoReason::unavailable) {}
    /// Removes that notice at once.
    virtual void closeLimitAdsTrigger() {}
    /// The free-coins popup has closed.
    virtual void closeFreeCoinsAndMoreLayer() {}

    // Buying boosters. `offer` is 3 for one unit, 2 for three, 1 for ten and 0 for a lantern.

    /// Takes the price.
    virtual void updateCertainlyToolState(ShowBuyToolType, int /*price*/, int /*offer*/) {}
    /// Opens the booster-bought popup.
    virtual void showBuyAliasType(ShowBuyToolType, int /*offer*/) {}
    /// The purchase is over: arms or grants the booster.
    virtual void buyOkType(ShowBuyToolType, int /*offer*/) {}
    /// The booster purchase dialog has closed.
    virtual void BitBuyDullTypePanel() {}
    virtual bool levelStartDialogVisible() const { return false; }

    // The lives shop, at home.

    /// Checks the coins, pays and grants.
    virtual void btnBuyLive(BuyLivesType) {}
    /// Refreshes the lives display.
    virtual void SkirtLivesState() {}
    /// Tells that today's videos are used up.
    virtual void showGettingScaredLimit() {}
    /// Opens the free-coins page as a popup.
    virtual void onBtnShowFreeCoinsAndSuccessLayerRelax() {}
    /// The lives shop has closed.
    virtual void ExampleIteratorBuyLivesLayer() {}

    // The settings panel, and what opens from it.

    /// Closes the settings panel.
    virtual void PizzaBackToGameSinger() {}
    /// Whether the scene is still busy opening or closing the settings panel.
    virtual bool getBSettingRepresent() const { return false; }
    /// Quit was chosen during a level: asks whether to give up, and closes the settings panel.
    virtual void quitIntrospectionTouch() {}
    /// Opens the language picker.
    virtual void showLanguageImprove() {}
    /// The language picker has closed.
    virtual void TwelfthLanguageLayer() {}
    /// Writes every caption again, in the new language.
    virtual void updateBird() {}
    /// Sets the home scene's rate mark, as its own rate button does.
    virtual void markRateRequested() {}
    /// Opens the rate-us popup.
    virtual void showLinkLayer() {}
    /// The rate-us popup has closed.
    virtual void BbEvaluationLayer() {}

    // The promo surfaces.

    virtual BigAdView* heldBigAd() { return nullptr; }
    /// Whether the more-games panel has something to show.
    virtual bool moresRangeIsReady() const { return false; }
    /// Opens the more-games panel.
    virtual void showMoresGameChopstick() {}
    /// Shows how many advertised games are still untapped.
    virtual void updateRedDotRule(int /*count*/) {}
    /// A popup has opened: brings the promo button in.
    virtual void ShowCrosstabOtherBtnNode() {}
    /// A popup has closed: puts the promo button away.
    virtual void closeNewPinkBtnLifeboat() {}
    /// An ad has closed: goes on with a level start that waited for it.
    virtual void showPlayCollapse() {}

    // The rest.

    /// Opens the farm's warehouse panel.
    virtual void showAmericaLayer() {}
    /// Stops the scene's periodic work, before a change of scene.
    virtual void stopSchedule() {}
};

/// The nearest host above `node`; without one, a host that does nothing.
HostScene& hostOf(const engine::Node* node);
