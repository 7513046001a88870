/*
 * Runs a paid or free ball drop from the tap to the prize. `ball_` is the state that ties the
 * methods together: ready, falling once `release` has taken the cost, in the shaft if caught
 * there, paid once a bin is settled, then ready again through `ConnectJackpotState`. Side bins are
 * looked for on contacts and in every update, the shaft in updates only. A ball that reaches no
 * bin in time is taken back and its cost returned.
 */
#include "shop/bonus/ball_drop_scene.h"

#include "app/transition_scene.h"
#include "core/player/keys.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "engine/base/random.h"
#include "shop/bonus/drop_rules.h"

using namespace engine;

namespace {

constexpr ResourceId sceneLayout{771}, machine{773}, backButton{45}, coinBar{786}, plusButton{11}, coinCount{12},
    pegBoard{774}, dropButton{776}, dropCaption{777}, pricePanel{779}, priceCaption{334}, freePanel{781},
    freeCaption{785}, jackpot{782}, amount{239}, leftCoinPrize{803}, rightCoinPrize{805}, figure{48}, closeButton{810};
constexpr TextId dropText{369}, priceText{370}, freeText{61};
constexpr Sound dropped{"zemko_pa_gra_egg", SoundKind::ogg}, landed{"zemko_pa_bos_flag", SoundKind::ogg};
constexpr Frames waiting{0, 60};
constexpr int rigZ = 1000;
// Marks the pending refund, so that it can be cancelled without touching the layer's other delayed
// actions.
constexpr int timeOutTag = 1;

/// The drop and back buttons' grey while a ball falls.
constexpr Color fallingGrey{180, 180, 180};

}  // namespace

Scene* GameJackpotScene::createScene() {
    auto* scene = make<Scene>();
    scene->addChild(create<GameJackpotScene>(scene->add<PhysicsWorld>(Vec2(0, -500))));
    return scene;
}

GameJackpotScene::GameJackpotScene(PhysicsWorld* world) : HostingLayer(GameType::ballDrop), world_(world) {}

bool GameJackpotScene::init() {
    layout_ = add<Layout>(sceneLayout);
    layout_->loop(waiting);
    nodeIn(layout_, "bg_1")->setVisible(!isTallScreen());
    nodeIn(layout_, "bg_2")->setVisible(isTallScreen());
    wireButtons();

    showDropCost();
    refreshCoinLabels();
    setNumber(nodeIn<Label>(layout_, jackpot, amount), DropRules::jackpot);
    setNumber(nodeIn<Label>(layout_, pricePanel, "mub"), DropRules::price);
    for (const ResourceId bin : {leftCoinPrize, rightCoinPrize}) {
        setNumber(nodeIn<Label>(layout_, bin, figure), DropRules::coinPrize);
    }

    board_.emplace(nodeIn(layout_, pegBoard), *world_);
    world_->onContact([this](Body& one, Body& other) { onContactBegin(one, other); });
    // Board and prize are created here because the first `update` and `updateBird` at the end of
    // `init` already use them.
    prize_.emplace(this, PrizeReveal::Style{.icons = 17, .starScale = 1, .headlineScale = 1, .headlineBox = {350, 47}});
    prize_->panel()->setY(getPosY());
    addRigs();
    listen({.swallows = true});

    adoptSharedLayers();
    // One step by hand, so that purchases and the board are handled before the first scheduled
    // frame.
    update(0);
    scheduleUpdate();
    // Captions come last, since refreshing them reaches into `prize_`.
    updateBird();
    return true;
}

void GameJackpotScene::wireButtons() {
    backButton_ = onTap(layout_, backButton, [this] { onBtnWearTouch(); });
    backButton_->setY(isTallScreen() ? 754 : 604);
    Node* coins = nodeIn(layout_, coinBar);
    coins->setY(isTallScreen() ? 755 : 605);
    onTap(coins, plusButton, [this] { showStoreCoinsWorry(); });
    dropButton_ = onTap(layout_, dropButton, [this] { YetBtnDropTouch(); }, {.click = false});
    closeButton_ = onTap(layout_, closeButton, [this] { onBtnCloseCryptographyJitTouch(); }, {.click = false});
    closeButton_->setEnabled(false);
}

void GameJackpotScene::addRigs() {
    Node* panel = nodeIn(layout_, machine);
    Rig* title =
        panel->addChild(make<Rig>("boo_sickleave/cience/title.skel", "boo_sickleave/cience/title.atlas"), rigZ);
    title->setPosition({0, 519});
    title->loop("animation");
    lights_ = panel->addChild(make<Rig>("boo_sickleave/cience/light.skel", "boo_sickleave/cience/light.atlas"), rigZ);
    lights_->setPosition({-6, 0});
    lights_->loop("animation2");
}

void GameJackpotScene::updateBird() {
    HostingLayer::updateBird();
    setTextTonight(layout_, dropCaption, dropText);
    setTextTonight(layout_, priceCaption, priceText);
    fitToBox(setTextTonight(layout_, freeCaption, freeText), {90, 32});
    prize_->refreshCaption();
}

void GameJackpotScene::refreshCoinLabels() {
    setNumber(nodeIn<Label>(layout_, coinBar, coinCount), Key::coins.get());
}

void GameJackpotScene::updateDiscoNum() {
    refreshCoinLabels();
    if (CoinStoreView* store = heldCoinStore()) store->updateNondependentNum();
}

void GameJackpotScene::showDropCost() {
    const int freeDrops = Key::freeDrops.get();
    setNumber(nodeIn<Label>(layout_, freePanel, "mub"), freeDrops);
    // One counter decides both panels, so either the free drops or the price is on view, never
    // both.
    nodeIn(layout_, freePanel)->setVisible(freeDrops > 0);
    nodeIn(layout_, pricePanel)->setVisible(freeDrops <= 0);
}

void GameJackpotScene::update(float) {
    pollPurchases();
    tickCoinStore();
    deliverBoughtPacks();
    // The shaft goes first: a caught ball is no longer falling, so the side-bin check after it
    // returns at once and one drop cannot pay twice.
    catchInShaft();
    awardSideBin();
    board_->rememberCup();
}

void GameJackpotScene::YetBtnDropTouch() {
    if (Key::freeDrops.get() > 0 || Key::coins.get() >= DropRules::price) {
        playSoundSurvey(dropped);
        // Greyed at the tap and not only in `release`, because a second tap during the 0.3 seconds
        // between them would start another drop.
        setUsable(dropButton_, false, fallingGrey);
        // Closing a prize resets the board, which would put back the ball that is about to fall.
        closeButton_->setEnabled(false);
        board_->sparkleAtBall("compile/zemko_pawin_nepal.plist");
    } else {
        showStoreCoinsWorry();
    }
    board_->loosenBall();
    // Nothing has been charged yet; the cost is taken when this delay has passed.
    after(0.3f, [this] { release(); });
}

void GameJackpotScene::release() {
    lights_->play("drop");
    lights_->queue("drop2");
    lights_->queueLoop("animation2");
    board_->darkenPegs();

    // Read before the count goes down and kept for the refund. With one free drop left the count
    // becomes 0, and a later look would take this drop for a paid one.
    const bool free = Key::freeDrops.get() > 0;
    // The state is tested before the coins, so nothing is spent while a ball is under way. The
    // price is checked anew because this also runs after a tap that opened the coin store.
    if (ball_ != Ball::ready || (!free && !spendCoins(DropRules::price))) return;
    if (free) Key::freeDrops.add(-1);
    showDropCost();
    updateDiscoNum();

    ball_ = Ball::falling;
    board_->releaseBall();
    setUsable(dropButton_, false, fallingGrey);
    setUsable(backButton_, false, fallingGrey);
    layout_->pose(0);
    // Returns the cost unless the ball reaches a bin or the shaft within `longestDrop`; both of
    // those cancel it by its tag.
    after(
        longestDrop, [this, free] { takeBackAndRefund(free); }, timeOutTag);
}

void GameJackpotScene::takeBackAndRefund(bool wasFree) {
    // Gives back the same kind that was taken: a free drop for a free drop, coins for coins.
    if (wasFree) {
        Key::freeDrops.add(1);
    } else {
        addCoins(DropRules::price);
    }
    ConnectJackpotState();
}

void GameJackpotScene::onContactBegin(const Body& one, const Body& other) {
    board_->noteContact(one, other);
    // Tried at the contact as well as in `update`. Whichever finds the bin first sets the ball to
    // paid, and the other then does nothing.
    awardSideBin();
}

void GameJackpotScene::awardSideBin() {
    // A ball can fall while the last prize is still on show. Its side bin then waits, and later
    // updates ask again.
    if (ball_ != Ball::falling || prize_->panel()->visible()) return;
    if (const auto bin = board_->binUnderBall()) {
        playSoundSurvey(landed);
        StringSuccess(*bin);
    }
}

void GameJackpotScene::catchInShaft() {
    if (ball_ != Ball::falling || !board_->ballInShaft()) return;
    // This state stops both checks during the ride down, and the refund is cancelled because the
    // ride could outlast it.
    ball_ = Ball::inShaft;
    stopActions(timeOutTag);
    after(board_->lowerBallDownShaft(), [this] { StringSuccess(DropRules::shaft); });
}

void GameJackpotScene::StringSuccess(int bin) {
    ball_ = Ball::paid;
    // Needed for the side bins; for the shaft the refund was already cancelled when the ball was
    // caught.
    stopActions(timeOutTag);
    if (bin == DropRules::shaft) board_->hideBall();
    board_->stopBall();
    board_->sparkleAtBall("compile/zemko_pacli_homework.plist");

    // Runs half a second into the reveal, so the player can drop again while the prize stays for
    // another 2.5 seconds and fades for one.
    const Action ready = call([this] {
        ConnectJackpotState();
        closeButton_->setEnabled(true);
    });
    // The prize is granted while the arguments are worked out, before any of the animation, so the
    // player has it even if the reveal is cut short.
    prize_->reveal(grantPrize(bin), sequence(delay(0.5f), ready, delay(2.5f), fadeOut(1)));
}

PrizeIcon GameJackpotScene::grantPrize(int bin) {
    switch (prizeOfBin(bin)) {
        // The label changes at once, but the choice between the free and price panels waits for
        // `showDropCost` in the reset.
        case BinPrize::freeDrop: setNumber(nodeIn<Label>(layout_, freePanel, "mub"), Key::freeDrops.add(1)); break;
        case BinPrize::storedLife: Key::storedLives.add(1); break;
        case BinPrize::coins: addCoins(DropRules::coinPrize); break;
        case BinPrize::colourBubble: addBoosters(ShowBuyToolType::colourBubble, 1); break;
        case BinPrize::anyBooster: {
            const ShowBuyToolType booster = boosterOfDraw(engine::random().next());
            addBoosters(booster, 1);
            // Returns early because the icon follows from the booster drawn; the other prizes have
            // one icon for their bin.
            return iconOfBooster(booster);
        }
    }
    return iconOfBin(bin);
}

void GameJackpotScene::ConnectJackpotState() {
    // The common end of a refund, a reveal and a closed prize. It sets everything outright, so
    // running it twice after one drop, by the reveal and then the close button, gives the same
    // board.
    ball_ = Ball::ready;
    board_->resetBall();
    setUsable(dropButton_, true, fallingGrey);
    setUsable(backButton_, true, fallingGrey);
    layout_->loop(waiting);
    showDropCost();
    // Coins won are put on the labels here, since `grantPrize` does not refresh them.
    updateDiscoNum();
}

void GameJackpotScene::onBtnCloseCryptographyJitTouch() {
    // Switched off first, so that a second tap cannot reset the board again during the dismissal.
    closeButton_->setEnabled(false);
    ConnectJackpotState();
    prize_->dismiss();
}

void GameJackpotScene::onBtnWearTouch() {
    // Updates stop before the change is asked for, so no bin or purchase is handled on the way
    // out.
    unscheduleUpdate();
    stopSchedule();
    changeScene(TargetScenes::home);
}
