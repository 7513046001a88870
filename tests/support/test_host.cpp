/*
 * Gives shared layers a host whose operations are written down, and puts it on stage in a launched
 * game. Operations that move coins or open and close panels take effect first and are noted after
 * that. The host's `update` does the polling, so purchases and videos arrive only as the game
 * steps.
 */
#include "support/test_host.h"

#include "app/language_picker.h"
#include "app/settings_panel.h"
#include "core/java/java_reports.h"
#include "core/java/rewarded_video.h"
#include "core/player/keys.h"
#include "core/purchase_processor.h"

TestHost::TestHost() {
    add<engine::ColorLayer>(engine::Color::hex(0x7cc4ea));
    adopt<StoreCoinsYear>(this, StoreCoinsYear::zOrderInHost);
    scheduleUpdate();
}

void TestHost::UpdateGoldProcess(const CoinGrant& grant) {
    addCoins(grant.coins);
    // A piggy grant of 500 coins is noted as "UpdateGoldProcess 500 piggy".
    note(fillIn("%s %d%s%s", __func__, grant.coins, grant.extraPack ? " extraPack" : "", grant.piggy ? " piggy" : ""));
}

void TestHost::updateCertainlyToolState(ShowBuyToolType kind, int price, int offer) {
    // The price is taken even though no tool is handed over here; the note keeps kind, price and
    // offer in that order.
    addCoins(-price);
    note(__func__, kind, price, offer);
}

void TestHost::PizzaBackToGameSinger() {
    SettingCheckedTrain::getInstance()->closeArbitrary();
    note(__func__);
}

void TestHost::showLanguageImprove() {
    adopt<GameConcreteLayer>(this, 10)->show();
    note(__func__);
}

void TestHost::TwelfthLanguageLayer() {
    GameConcreteLayer::getInstance()->removeFromParent();
    note(__func__);
}

void TestHost::update(float) {
    StoreCoinsYear::getInstance()->checkBoughtPrint();
    deliverWatchedVideo();
}

HostTest::HostTest(drive::Options options) : GameTest(std::move(options)) {
    launch();
}

void HostTest::relaunch() {
    // `restart` makes a driver but launches nothing, and `host` still points into the old run
    // until `launch` sets it.
    restart();
    launch();
}

void HostTest::actAs(GameType scene) {
    gameType = scene;
    // Ball drop changes only `gameType`, so `gameSceneType` still tells which scene it was opened
    // from.
    if (scene != GameType::ballDrop) gameSceneType = scene;
}

void HostTest::allowAdsAndVideos() {
    Key::highestLevel.set(6);
    JavaReports::sendVideoStatus(1);
}

void HostTest::launch() {
    game->launch();
    actAs(GameType::home);
    host = engine::make<TestHost>();
    game->show(host);
    // Empties the driver's list of calls; the notes of the host are a separate list.
    game->takeCalls();
}
