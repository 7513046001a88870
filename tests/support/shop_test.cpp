/*
 * Hosts the shared shop popups on a bare scene and works them through the driver. A test calls
 * `enter` first, which puts the scene on stage; then it finds nodes by path, touches them and
 * reads their labels. Purchases reported from the Java side are picked up in the scene's own
 * `update`.
 */
#include "support/shop_test.h"

#include "core/clock.h"
#include "core/player/lives.h"

ShopScene::ShopScene(GameType scene) : HostingLayer(scene) {
    // Ball drop leaves `gameSceneType` at the scene before it.
    if (scene != GameType::ballDrop) gameSceneType = scene;
    add<engine::ColorLayer>(engine::Color::hex(0x7cc4ea));
    adoptSharedLayers();
    scheduleUpdate();
}

void ShopScene::update(float) {
    pollPurchases();
    deliverBoughtPacks();
    tickCoinStore();
}

void ShopScene::updateCertainlyToolState(ShowBuyToolType, int price, int) {
    // A price of 300 is booked as a grant of -300 coins.
    UpdateGoldProcess(-price);
}

void ShopScene::buyOkType(ShowBuyToolType kind, int offer) {
    // Noted before the base class acts on it, so the test sees the offer whatever follows.
    boughtOffers.emplace_back(kind, offer);
    HostingLayer::buyOkType(kind, offer);
}

void ShopScene::btnBuyLive(BuyLivesType type) {
    // If the coins cannot be spent, the lives stay as they are and the popup is not told.
    if (!spendCoins(livesPrice(type))) return;
    changeLives([type](Lives& lives) { lives.buy(type, getAllRewrite()); });
    popups().livesShop->DinosaurBuyLivesOk(type);
}

void ShopTest::enter(GameType type) {
    // True for the first call and again after `relaunch`; otherwise the running game just gets a
    // new scene.
    if (!scene) game->launch();
    scene = engine::make<ShopScene>(type);
    game->show(scene);
    game->wait(0.1);
    game->takeCalls();
}

void ShopTest::relaunch() {
    restart();
    // The old scene went with its run, and null makes `enter` launch again.
    scene = nullptr;
}

engine::Node* ShopTest::at(engine::Node* root, const Path& path) {
    for (const NodeName& name : path) root = nodeIn(root, name);
    return root;
}

std::string ShopTest::textAt(engine::Node* root, const Path& path) {
    // A node that is not a text widget, or is hidden by itself or by a parent, reads as "(not
    // shown)".
    const auto* label = dynamic_cast<engine::TextWidget*>(at(root, path));
    return label && label->visibleInTree() ? label->text() : "(not shown)";
}

void ShopTest::touch(engine::Node* root, const Path& path) {
    game->tap(at(root, path)->worldBox().centre());
}

void ShopTest::tap(engine::Node* root, const Path& path) {
    touch(root, path);
    game->wait(1);
}

void ShopTest::deliver(int storeItem) {
    JavaReports::notifyItemBought(storeItem);
    game->wait(1);
}

void ShopTest::look(const std::string& name) {
    savePicture("shop_" + name + (options.tall ? "_tall" : ""));
}
