/*
 * Keeps the free-coins page, the video rewards and the daily login running behind the home layer.
 * The tab and the popup ask for one shared page, built when no open one exists, and then give it
 * their own depth and form. A tick each second moves the page's time, the tab's marks, the free
 * drops and the daily login. Coins from videos go through payCoins, which lets the home layer fly
 * them to a counter.
 */
#include "home/rewards/home_rewards.h"

#include "app/transition_scene.h"
#include "core/game_state.h"
#include "core/java/bridge.h"
#include "core/player/keys.h"
#include "core/player/lives.h"
#include "engine/ui/label.h"
#include "home/home_layer.h"
#include "home/shell/side_buttons.h"
#include "home/shell/tab_bar.h"
#include "shop/free_coins/free_coin_rules.h"

using namespace engine;

namespace {

constexpr ResourceId clockLabel{238};
constexpr std::string_view dotRig = "boo_sickleave/boo_fifth/red_dot2.skel";
constexpr std::string_view jarSparkle = "software/butt_hang.plist";
constexpr Vec2 storeCoinIcon{35.2f, 1178.04f};
/// Where the coins of a video start that nothing asked for, and those of the rows while the lives shop is up.
constexpr Vec2 overLivesShop{328.38f, 725.7f};
constexpr int tabZ = 0, popupZ = 3;
constexpr int flyingCoins = 12;

Node* addDot(Node* tab) {
    auto* dot = nodeIn(tab, "dot_place")->add<Rig>(dotRig);
    dot->loop("animation");
    dot->setVisible(false);
    return dot;
}

void collectVideoLife() {
    saveTogether([] {
        // The flag is cleared in the same group as the life is added, so one video is not paid
        // twice. With unlimited lives it is cleared and nothing is added.
        Key::lifeVideoPending.set(false);
        if (!Lives::load().unlimited()) changeLives([](Lives& lives) { lives.add(1); });
    });
}

}  // namespace

HomeRewards::HomeRewards(GameMetreLevelModifier& home)
    : home_(home),
      daily_(home),
      videoRewards_(&home, std::bind_front(&HomeRewards::payCoins, this)),
      tabDot_(addDot(home.tabs().button(Tab::freeCoins))) {
    startDropRefill();
}

FreeCoinsPage* HomeRewards::showFreeWetPrizeMoreLayer(bool& built) {
    // One that is closing, or closed and leaving, is not reused.
    built = !openPage();
    if (!built) return page_;
    // Asked anew at each use, as the shop can open and close while the page lives.
    const auto livesShopShown = [this] { return isShown(home_.popups().livesShop); };
    FreeCoinsPage::Options options{
        .jarSparkle = jarSparkle,
        .enterBallDrop = [this] { enterBallDrop(); },
        // The free-coins tab and the home page's corner count down again at once.
        .giftTaken =
            [this] {
                showTabMarks();
                home_.sideButtons().tick();
            },
        .closed = [this] { home_.closeNewPinkBtnLifeboat(); },
        .rowCoinsFrom = [livesShopShown] { return livesShopShown() ? overLivesShop : VideoRewardPanel::coinsPlace; },
        .overLivesShop = livesShopShown};
    page_ = home_.addChild(make<FreeCoinsPage>(videoRewards_, std::move(options)));
    return page_;
}

Node* HomeRewards::preparePage() {
    bool built = false;
    FreeCoinsPage* page = showFreeWetPrizeMoreLayer(built);
    page->setZOrder(tabZ);
    page->show(FreeCoinsPage::Form::tab, built);
    return page;
}

void HomeRewards::openFreeCoinsPopup() {
    // Being open as a tab is no obstacle: the same page then changes its form.
    if (home_.inputLocked() || (openPage() && page_->form() == FreeCoinsPage::Form::popup)) return;
    sendStatistics("free_coins_3ways_taped");
    bool built = false;
    FreeCoinsPage* page = showFreeWetPrizeMoreLayer(built);
    // The page may have been lying at the tab's depth 0, so it is raised before it is shown as a
    // popup.
    page->setZOrder(popupZ);
    page->show(FreeCoinsPage::Form::popup, built);
}

FreeCoinsPage* HomeRewards::openPage() const {
    // Answers null both when the weak page is gone and when it is no longer open; callers need not
    // tell the two apart.
    return page_ && page_->isOpen() ? static_cast<FreeCoinsPage*>(page_) : nullptr;
}

FreeCoinsPage* HomeRewards::pageOnScreen() const {
    FreeCoinsPage* page = openPage();
    if (!page) return nullptr;
    // A popup counts on any tab, a tab page just while its own tab is current.
    return page->form() == FreeCoinsPage::Form::popup || home_.tabs().current() == Tab::freeCoins ? page : nullptr;
}

void HomeRewards::refreshCoins() {
    if (page_) page_->refreshCoins();
}

void HomeRewards::holdButtons(bool held) {
    if (VideoRewardPanel* panel = videoRewards_.panel(); panel && panel->isOpen()) panel->holdButtons(held);
    // Uses page_ and not openPage, so a page on its way out is held as well.
    if (page_) page_->holdClose(held);
}

void HomeRewards::updateBird() {
    if (page_) page_->updateBird();
}

void HomeRewards::tick() {
    if (page_) page_->runTime();
    showTabMarks();
    if (home_.tabs().isUnlocked(Tab::freeCoins)) refillFreeDrops();
    daily_.tick();
}

void HomeRewards::showTabMarks() {
    if (!home_.tabs().isUnlocked(Tab::freeCoins)) return;
    const int left = freeGiftSecondsLeft();
    // With 90 seconds left and one free drop, the dot shows and the countdown hides.
    const bool somethingWaits = left <= 0 || Key::freeDrops.get() > 0;
    Node* countdown = nodeIn(home_.tabs().button(Tab::freeCoins), "panel");
    nodeIn<Label>(countdown, clockLabel)->setText(minutesSeconds(left));
    countdown->setVisible(!somethingWaits);
    tabDot_->setVisible(somethingWaits);
}

void HomeRewards::payUnclaimedVideo() {
    VideoRewardPanel& panel = videoRewards_.RetrieveFreeCollectLayer();
    // A pending life goes before coins and ends the call.
    if (Key::lifeVideoPending.get()) {
        return panel.showLife([this] {
            collectVideoLife();
            home_.SkirtLivesState();
        });
    }
    panel.showCoins(
        unclaimedVideoCoins(),
        [this] {
            // An open page updates itself; without one the method starts over, looking for a
            // pending life and reading the coins anew.
            if (FreeCoinsPage* page = openPage()) return page->SourceUpToAuthenticationState();
            payUnclaimedVideo();
        },
        overLivesShop);
}

void HomeRewards::payCoins(Vec2 from, int coins, Callback landed) {
    // Video coins fly to the corner of the free-coins page's counter, or to the coin store's while that shows.
    const Vec2 counter = isShown(home_.popups().coinStore) ? storeCoinIcon : FreeCoinsPage::coinIcon;
    home_.CoffeeGoldAni(from, counter, coins, flyingCoins, std::move(landed));
}

void HomeRewards::enterBallDrop() {
    gameBackType = GameBackType::none;
    home_.stopSchedule();
    changeScene(TargetScenes::ballDrop);
}
