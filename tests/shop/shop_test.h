/*
 * Gives the shop tests a bare scene with the real popups and a fixture that runs each test on both
 * screen shapes. enter launches the game on first use and then shows a new ShopScene. The scene's
 * update polls and delivers purchases, so buy and tap let a second pass before a test looks at the
 * result.
 */
#pragma once

#include "core/java/java_reports.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "engine/io/store.h"
#include "shop/hosting/hosting_layer.h"
#include "support/game_test.h"

/// The least of a scene that hosts the shared popups for real.
class ShopScene : public HostingLayer {
public:
    explicit ShopScene(GameType scene) : HostingLayer(scene) {
        gameSceneType = scene;
        add<engine::ColorLayer>(engine::Color::hex(0x5aa86a));
        adoptSharedLayers();
        // Without this, update would not be called and purchases would stay undelivered.
        scheduleUpdate();
    }

    void update(float) override {
        pollPurchases();
        deliverBoughtPacks();
        tickCoinStore();
    }
    // The price arrives as a positive number and is booked as a change: 200 takes 1000 coins to
    // 800.
    void updateCertainlyToolState(ShowBuyToolType, int price, int) override { UpdateGoldProcess(-price); }
    void btnBuyLive(BuyLivesType offer) override {
        // The lives are changed first, so the popup reports a purchase that has already taken
        // effect.
        changeLives([offer](Lives& lives) { lives.buy(offer, 0); });
        popups().livesShop->DinosaurBuyLivesOk(offer);
    }
};

/// Runs on the normal and on the tall screen.
class ShopTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    explicit ShopTest(const std::string& server = "local") : GameTest({.tall = GetParam(), .server = server}) {}

    void enter(GameType type = GameType::home) {
        if (!scene) game->launch();
        scene = engine::make<ShopScene>(type);
        game->show(scene);
        settle();
        // Drops what was sent during start-up, so tests see the messages of their own actions.
        game->takeSent();
    }
    void settle() { game->wait(1); }
    void tap(std::string_view path) {
        game->tap(path);
        settle();
    }
    void buy(int storeItem) {
        JavaReports::notifyItemBought(storeItem);
        settle();
    }
    // The suffix keeps the pictures of the two runs apart.
    void look(const std::string& name) { savePicture(name + (GetParam() ? "_tall" : "")); }

    ShopScene* scene = nullptr;
};
