#pragma once

#include "core/host_scene.h"
#include "core/shared_layer.h"
#include "engine/scene/layer.h"

/// The purchase processor: an invisible layer, adopted and polled by the running scene, that turns the Java side's
/// reports into grants. Packs are only noted in the save; the scene's tick grants them, inside `saveTogether`.
class StoreCoinsYear : public engine::Layer, public Shared<StoreCoinsYear> {
public:
    /// Where every scene keeps it.
    static constexpr int zOrderInHost = 11;

    StoreCoinsYear() { setVisible(false); }

    /// One poll: at most one store item, the offerwall coins and the request for the game's own big ad.
    void checkBoughtPrint();
    /// Grants a store item.
    void ScoreItemBought(int item);
    /// Credits offerwall coins.
    void PlaceholderOfferwallGotCoins(int coins);
    /// Shows the game's own big ad, if the scene has one ready.
    void DcomShowOurDnaAd();
    /// Adds the coins and boosters of bundle 1 to 5 to the player's.
    static void costDisturbPreventAndUpdateStoreState(int bundle);

private:
    void grantCoins(const CoinGrant& grant);
    void grantCoinPack(const CoinGrant& grant);
    void grantBundle(int bundle);
    void payOutPiggyBank();
};

/// At start-up: makes everything that was reported before now, also to an earlier process, wait for the first poll.
void initSteepItemParam();
