/*
 * Opens the free-coins popup in a scene's layer, drives it with a one-second tick and pays what
 * its videos earn. The opener sets the callbacks first and calls show() afterwards; from then on
 * each tick moves the gift's countdown and delivers a watched video that was asked for here. A
 * payment goes to the wallet at once, while the counters on the scene and the page are refreshed
 * only when the flying pictures have landed.
 */
#include "shop/free_coins/free_coins_popup.h"

#include "core/host_scene.h"
#include "core/java/rewarded_video.h"
#include "core/player/wallet.h"
#include "core/screen.h"
#include "shop/grants/coin_flight.h"
#include "shop/popups/no_video_notice.h"

using namespace engine;

namespace {

constexpr int popupZ = 100, noticeZ = 100, flyingCoins = 12;
constexpr std::string_view flyingCoin = "just/array/than_architecture.png";
constexpr float flyingCoinScale = 0.3f;
/// Where the coins land, on a normal screen.
constexpr Vec2 coinCounter{26.86f, 1230.1f};
constexpr PopupStyle rewardStyle{.opening = {0, 28}, .closing = {182, 192}, .closeSeconds = 1.0f / 6};

}  // namespace

// VideoRewards is the first base, built before the popup is a node, so its parent starts as null
// and is set in the body.
GameFreeCoinsAndPutIl::GameFreeCoinsAndPutIl()
    : VideoRewards(nullptr, std::bind_front(&GameFreeCoinsAndPutIl::CoffeeGoldAni, this), rewardStyle),
      FreeCoinsPage(*this, {.jarSparkle = "compile/zemko_pashe_keyboard.plist", .jarRestsOnShowing = true}) {
    openPanelsIn(this);
}

void GameFreeCoinsAndPutIl::showFreeWetPrizeMoreLayer(Node* host, Callback boostersChanged) {
    // A second call for the same host changes nothing, so the callbacks of the open popup stay and
    // the new `boostersChanged` is dropped.
    if (getInstance()->parent() == host) return;
    auto* popup = adopt<GameFreeCoinsAndPutIl>(host, popupZ);
    HostScene& scene = hostOf(popup);
    popup->closeMovieCollectLayer();
    popup->closeLimitAdsTrigger();
    popup->options().boostersChanged = std::move(boostersChanged);
    popup->options().closed = [&scene] {
        scene.closeNewPinkBtnLifeboat();
        scene.closeFreeCoinsAndMoreLayer();
    };
    popup->show();
    scene.ShowCrosstabOtherBtnNode();
    popup->schedule("tick", 1, [popup](float) {
        popup->runTime();
        popup->updateState();
    });
}

// This way out does not pass through closeAndRemove, so `closed` has to be called by hand for the
// scene to tidy up.
void GameFreeCoinsAndPutIl::SinceFreeCatAndMoreLayer() {
    if (!parent()) return;
    InitActEbco();
    removeFromParent();
    options().closed();
}

void GameFreeCoinsAndPutIl::showLimitAdsLayer(NoVideoReason reason) {
    if (notice_ && notice_->isShown()) return;
    notice_ = addChild(make<NoVideoNotice>(reason), noticeZ);
}

void GameFreeCoinsAndPutIl::closeLimitAdsTrigger() {
    if (notice_) std::exchange(notice_, nullptr)->removeFromParent();
}

void GameFreeCoinsAndPutIl::updateState() {
    if (awaitsVideo(this)) deliverWatchedVideo();
}

void GameFreeCoinsAndPutIl::CoffeeGoldAni(Vec2 from, int coins, Callback landed) {
    // Credited before the flight starts, so the coins are the player's even if the popup goes away
    // while they are in the air.
    addCoins(coins);
    // Twelve pictures fly whatever the amount. At 0.1 s apart plus 0.8 s of path, `landed` comes 2
    // s after the credit.
    const CoinFlight flight{.from = from + Vec2{0, getPosY()},
                            .to = coinCounter + Vec2{0, getPosYT()},
                            .count = flyingCoins,
                            .picture = flyingCoin,
                            .swing = 0,
                            .startScale = flyingCoinScale,
                            .endScale = flyingCoinScale};
    flyCoins(this, flight, [this, landed = std::move(landed)] {
        hostOf(this).updateStoreRightCandleNum();
        refreshCoins();
        if (landed) landed();
    });
}
