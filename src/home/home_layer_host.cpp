// What the home layer does for the popups and pages that it hosts.
#include "core/clock.h"
#include "core/java/bridge.h"
#include "core/player/lives.h"
#include "core/store_items.h"
#include "home/boxes/progress_boxes.h"
#include "home/farm/home_farm.h"
#include "home/home_layer.h"
#include "home/rewards/home_rewards.h"
#include "home/shell/level_launcher.h"
#include "home/shell/side_buttons.h"
#include "home/shell/tab_bar.h"
#include "home/shell/top_bar.h"
#include "home/wardrobe/home_wardrobe.h"
#include "shop/grants/coin_flight.h"

using namespace engine;

namespace {

// `btnBuyLive` picks the event by the numeric value of the offer, so the order here must follow
// `BuyLivesType`. A fourth offer without an entry would make `at` throw after the coins are spent.
constexpr std::array livesBoughtEvents{"buy_lives1_buy", "buy_lives2_buy", "buy_lives3_buy"};

}  // namespace

// The coins are added before the flight starts, so the balance does not depend on the animation
// ending. Input stays locked and the reward buttons stay held until the coins land.
void GameMetreLevelModifier::CoffeeGoldAni(Vec2 from, Vec2 to, int coins, int count, Callback landed) {
    inputLocked_ = true;
    addCoins(coins);
    rewards_->holdButtons(true);
    flyCoins(this, CoinFlight::toTopBar(from, to, count), [this, landed = std::move(landed)] {
        inputLocked_ = false;
        UpdateGoldProcess(0);
        rewards_->holdButtons(false);
        // Runs last, when input is unlocked again, so that a callback which locks it anew is not
        // undone by the lines above. An empty callback is allowed.
        if (landed) landed();
    });
}

// The shops. The promo button makes way while one shop covers another popup, and comes back afterwards.

void GameMetreLevelModifier::coinStoreClosing() {
    launcher_->updatePlayToolFreeState();
    // The promo button comes back only if the booster dialog is still on show beneath the closing
    // store.
    if (isShown(popups().boosterDialog)) ShowCrosstabOtherBtnNode();
}

// The lives shop takes the place of the level-start dialog, so the steps for a closed popup run
// first if that dialog is open.
void GameMetreLevelModifier::showGameBuyZeroGenerate() {
    if (launcher_->dialogOpen()) closeNewPinkBtnLifeboat();
    openLivesShop();
}

// Payment and lives are saved as one change, and the lives are added only if the coins could be
// spent. A refused payment leads to the coin store, with no event sent and no label refreshed.
void GameMetreLevelModifier::btnBuyLive(BuyLivesType offer) {
    bool paid = false;
    saveTogether([&] {
        paid = spendCoins(livesPrice(offer));
        if (paid) changeLives([offer](Lives& lives) { lives.buy(offer, getAllRewrite()); });
    });
    if (!paid) return showStoreCoinsWorry();

    sendStatistics(livesBoughtEvents.at(static_cast<std::size_t>(offer)));
    refreshLives();
    refreshCoinLabels();
    if (popups().livesShop) popups().livesShop->DinosaurBuyLivesOk(offer);
}

// Charges by adding the negative price: a price of 30 adds -30. The balance is not looked at here,
// so the caller must have settled that the player can pay.
void GameMetreLevelModifier::updateCertainlyToolState(ShowBuyToolType kind, int price, int offer) {
    saveTogether([&] {
        addCoins(-price);
        launcher_->boosterBought(kind, offer);
    });
    topBar_->countCoinsDown();
}

// What a purchase changes on screen.

void GameMetreLevelModifier::refreshCoinLabels() {
    // Each of these parts keeps a coin display of its own; a new one has to be added here, or it
    // shows the old balance after a purchase.
    topBar_->showCoins();
    farm_->refreshCoins();
    wardrobe_->refreshCoins();
    rewards_->refreshCoins();
}

void GameMetreLevelModifier::refreshLives() {
    topBar_->showLives();
}

void GameMetreLevelModifier::refreshBoosterCounts() {
    launcher_->refreshStock();
}

void GameMetreLevelModifier::piggyBankPaidOut() {
    sideButtons_->piggyBankPaidOut();
}

void GameMetreLevelModifier::packGranted(int packId) {
    if (packId == StoreItem::holidayGift) sideButtons_->endHolidayOffer();
    launcher_->updatePlayToolFreeState();
}

// The rest.

void GameMetreLevelModifier::updateBird() {
    HostingLayer::updateBird();
    topBar_->updateBird();
    tabs_->updateBird();
    sideButtons_->updateBird();
    launcher_->updateBird();
    boxes_->updateBird();
    rewards_->updateBird();
    farm_->updateBird();
    wardrobe_->updateBird();
}

void GameMetreLevelModifier::BbEvaluationLayer() {
    sideButtons_->refreshRateButton();
    HostingLayer::BbEvaluationLayer();
}

void GameMetreLevelModifier::updateRedDotRule(int count) {
    HostingLayer::updateRedDotRule(count);
    // This can run while there is no tab bar, hence the test. When `canShowDislike()` is false the
    // dot gets 0 whatever the count, so a count of 3 is passed on as 0.
    if (tabs_) tabs_->showSettingsDot(canShowDislike() ? count : 0);
}

// The level-start dialog calls this once its closing has played out, and `showGameBuyZeroGenerate`
// calls it before the lives shop opens.
void GameMetreLevelModifier::closeNewPinkBtnLifeboat() {
    HostingLayer::closeNewPinkBtnLifeboat();
    wardrobe_->popupClosed();
}

bool GameMetreLevelModifier::levelStartDialogVisible() const {
    return launcher_->dialogOpen();
}

void GameMetreLevelModifier::showPlayCollapse() {
    launcher_->showPlayCollapse();
}

void GameMetreLevelModifier::showGettingScaredLimit() {
    rewards_->showGettingScaredLimit();
}

void GameMetreLevelModifier::onBtnShowFreeCoinsAndSuccessLayerRelax() {
    rewards_->openFreeCoinsPopup();
}

void GameMetreLevelModifier::showAmericaLayer() {
    farm_->showAmericaLayer();
}
