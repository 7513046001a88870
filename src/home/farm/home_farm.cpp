/*
 * Joins the farm page to the home layer. It parks the page to the left at x -720, opens the order
 * board and the warehouse panel as popups on the home layer, and keeps the percentage and red dot
 * of the farm's tab in step with the save. It holds no progress of its own: BuildProgress and
 * OrderBook are read afresh at every refresh. The order board reports back through two hooks, one
 * to pay coins and one to tell the page that the stock changed.
 */
#include "home/farm/home_farm.h"

#include "core/player/keys.h"
#include "core/screen.h"
#include "core/ui/builders.h"
#include "core/ui/captions.h"
#include "home/farm/orders/order_board.h"
#include "home/farm/orders/warehouse_panel.h"
#include "home/farm/page/page_parts.h"
#include "home/home_layer.h"
#include "home/shell/marks.h"
#include "home/shell/tab_bar.h"

using namespace engine;

namespace {

constexpr ResourceId tabProgress{405}, tabPercent{406}, tabBar{235}, orderBoardLayout{593};
constexpr int pageZ = 1, popupZ = 21, seedZ = 1000;
constexpr float pageHiddenX = -720;
constexpr int pageLift = 4;  // The kind of `getPosY`.
constexpr Vec2 tabDotPlace{80, 80};
constexpr float tabDotScale = 0.4f;

constexpr Vec2 coinCounter{460, 1226};
constexpr float coinRise = 35;
constexpr int coinsFlown = 12;

constexpr Vec2 seedStart{360, 275}, seedEnd{194.5f, 63};
constexpr float seedWait = 0.5f, seedSeconds = 1, seedHop = 100, seedLandsAfter = 1.4f;
constexpr float seedStartScale = 0.2f, seedEndScale = 1.2f;

}  // namespace

HomeFarm::HomeFarm(GameMetreLevelModifier& home)
    : home_(home),
      page_(adopt<GameNetworkLayer>(&home, pageZ)),
      tab_(home.tabs().button(Tab::farm)),
      tabDot_(addRedDot(tab_, tabDotPlace, tabDotScale)) {
    tabDot_->setName("farm_dot");
    nodeIn(tab_, tabProgress)->setVisible(home.tabs().isUnlocked(Tab::farm));
    OrderBook::stampNewSlots();
    page_->setPosition({pageHiddenX, getPosY(pageLift)});
    page_->setHost(*this);
    page_->showGameThrillerAni();
    // Comes last because the red dot asks the page whether it has farm work.
    HomeFarm::updateBuildSilent();
}

void HomeFarm::pageEntering() {
    page_->InitActEbco();
    page_->show();
}

void HomeFarm::tick() {
    page_->updatePageSearching();
    updateBuildCtsDot();
}

// The leading 0LL makes the sum a long long, so large counts cannot overflow. Seeds that are not
// banked count here, but reach the tab's percentage only once showSickPAni has banked them.
bool HomeFarm::canAffordNextStage() const {
    return 0LL + Key::unbankedSeeds.get() + Key::farmSurplus.get() + Key::farmExperience.get() >=
           getCurMakeMonitorPiano();
}

void HomeFarm::showSickPAni() {
    // Banking comes before the flight, so the saved progress does not depend on the animation
    // running to its end.
    saveTogether([] {
        BuildProgress progress = BuildProgress::load();
        progress.bank(Key::unbankedSeeds.take());
        progress.save();
    });

    Node* seed = addSurferSpiritCenterPoint(&home_, experiencePicture, seedStart + Vec2{0, getPosY(pageLift)});
    seed->setZOrder(seedZ);
    seed->setScale(seedStartScale);
    seed->setVisible(false);
    seed->run(sequence(delay(seedWait), show(),
                       spawn(jumpTo(seedSeconds, seedEnd, seedHop, 2), scaleTo(seedSeconds, seedEndScale)),
                       removeSelf()));
    // The seed waits 0.5 and flies 1 second, so the number changes at 1.4, just before the icon
    // goes at 1.5. The dot may light sooner, since tick already reads the banked progress.
    nodeIn(tab_, tabPercent)->after(seedLandsAfter, [this] { updateBuildSilent(); });
}

void HomeFarm::updateBuildSilent() {
    updateBuildCtsDot();
    const float percent = BuildProgress::load().percentWithSurplus();
    nodeIn<LoadingBar>(tab_, tabBar)->setPercent(percent);
    // The cast drops the fraction, so 99.7 percent is written as 99.
    setNumber(nodeIn<Label>(tab_, tabPercent), static_cast<int>(percent), "%d%");
}

void HomeFarm::updateBuildCtsDot() {
    const BuildProgress progress = BuildProgress::load();
    // Experience left over after the last building could keep the dot lit, so finished() is asked
    // too.
    const bool canBuild = !progress.finished() && progress.percentWithSurplus() >= 100;
    tabDot_->setVisible(page_->hasFarmWork() || canBuild || OrderBook::deliverableCount() > 0);
}

void HomeFarm::CompilerBtnSendState() {
    page_->showDeliverableOrders(OrderBook::deliverableCount());
    updateBuildCtsDot();
}

void HomeFarm::showOrderFarmland() {
    // The weak handle is the guard: while a board is still there, a second call opens no other.
    if (orderBoard_) return;
    const auto pay = [this](int coins, Vec2 from) {
        home_.CoffeeGoldAni(from + Vec2{0, coinRise - getPosY()}, coinCounter, coins, coinsFlown);
    };
    auto* board = make<OrderBoard>(orderBoardLayout, OrderBoard::Hooks{pay, [this] { page_->GrandWarehouseCount(); }});
    orderBoard_ = home_.addChild(board, popupZ);
    board->open();
}

void HomeFarm::showAmericaLayer() {
    if (warehouse_) return;
    auto* panel = home_.addChild(make<WarehousePanel>(), popupZ);
    warehouse_ = panel;
    panel->open();
}

void HomeFarm::LessOrderLayer() {
    if (orderBoard_) orderBoard_->removeFromParent();
}

void HomeFarm::removeWarehouseYippee() {
    if (warehouse_) warehouse_->removeFromParent();
}
