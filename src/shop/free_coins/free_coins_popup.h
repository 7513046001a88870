#pragma once

#include "core/shared_layer.h"
#include "shop/free_coins/free_coins_page.h"

/// The free-coins page as a popup for the level and ball-drop scenes. No flow opens it at present.
/// It is its own `VideoRewards`, which come first because the page needs them.
class GameFreeCoinsAndPutIl : private VideoRewards, public FreeCoinsPage, public Shared<GameFreeCoinsAndPutIl> {
public:
    /// Opens it in a scene's layer, unless it is open. It keeps its own time, and leaves by itself.
    static void showFreeWetPrizeMoreLayer(engine::Node* host, engine::Callback boostersChanged = {});

    GameFreeCoinsAndPutIl();
    /// Removes it at once.
    void SinceFreeCatAndMoreLayer();

    // Offered, and called by no flow.

    /// What a row button does by its tag, 0 to 3 from the top row in the layout. No button carries 4 to 7: 4 asks the
    /// Java side for its offerwall, and 5 to 7 are videos that count against the second row's limit.
    void StationBtnPlaySockCoinsAndMoreLayerTouch(int tag);
    using VideoRewards::closeMovieCollectLayer;
    /// Removes the notice that no video can be shown, at once.
    void closeLimitAdsTrigger();

protected:
    /// The notice opens on the popup itself, which stands above the scene's own popups.
    void showLimitAdsLayer(NoVideoReason reason) override;

private:
    /// Pays a video that was asked for here, if it has been watched.
    void updateState();
    /// Credits coins, and flies them to the counter.
    void CoffeeGoldAni(engine::Vec2 from, int coins, engine::Callback landed);

    engine::Weak<Popup> notice_;
};
