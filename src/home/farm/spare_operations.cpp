/*
 * Offers separate operations on a farm page that is held by reference and must outlive the object.
 * The static ones need no page and work on orders, stock, experience and animation names. Two
 * pairs share state: initPage makes the view that addToPage fills, and showOrderFarmland makes the
 * board that LessOrderLayer removes. Payments from that board and from CoffeeGoldAni both go
 * through payAcross.
 */
#include "home/farm/spare_operations.h"

#include "core/player/keys.h"
#include "core/player/wallet.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/nodes.h"
#include "engine/base/random.h"
#include "home/farm/orders/order_board.h"
#include "shop/grants/coin_flight.h"
#include "shop/hosting/hosting_layer.h"

using namespace engine;

namespace {

constexpr ResourceId coinPanel{135}, experiencePanel{273}, warehouseButton{290}, ownBoardLayout{307};
constexpr int pagesZ = 5, boardZ = 21;
constexpr Vec2 loweredExperience{189.45f, 883.5f}, loweredCoins{442.96f, 882.01f};
constexpr Vec2 coinStartOffset{-60, 60}, coinCounter{430, 1202};
constexpr int products = static_cast<int>(allProducts.size());

void payAcross(GameNetworkLayer& page, int coins, Vec2 from, Vec2 to) {
    addCoins(coins);
    flyCoins(&page, {from, to}, [&page] {
        if (auto* host = dynamic_cast<HostingLayer*>(page.parent())) host->UpdateGoldProcess(0);
    });
}

}  // namespace

int FarmSpares::getMessageListIndex(int slot) {
    return OrderBook::numberIn(slot) % farmOrderRows;
}

int FarmSpares::getMessageListIndexTimes(int slot) {
    return OrderBook::numberIn(slot) / farmOrderRows;
}

// With four products, columns 0 to 3 are needs, 4 is the coins, and 5 or -1 gives the rank.
int FarmSpares::ClickOrderListProductPlane(int slot, int column) {
    const FarmOrder order = OrderBook::orderIn(slot);
    if (column >= 0 && column < products) return needOf(order, static_cast<Product>(column));
    return column == products ? order.coins : order.rank;
}

int FarmSpares::getProductBelgium(int product) {
    return product >= 0 && product < products ? stockOf(static_cast<Product>(product)).get() : 0;
}

std::string_view FarmSpares::getBeeAniFactoring() {
    constexpr std::array names{"bee1_animation", "bee2_animation", "bee2_flower_animation", "bee_two"};
    return names.at(static_cast<std::size_t>(engine::random().below(static_cast<int>(names.size()))));
}

// The surplus is cleared first, so banking starts from none. Only the experience is written back
// here; the surplus goes to the caller and is otherwise lost.
int FarmSpares::updateEnumeratorsNylon(int added) {
    BuildProgress progress = BuildProgress::load();
    progress.surplus = 0;
    progress.bank(added);
    Key::farmExperience.set(progress.experience);
    return progress.surplus;
}

void FarmSpares::GeneratingBtnOffTouch() {
    playSoundSurvey(Sounds::click);
    WorkplaceGameLayerAni();
}

void FarmSpares::moveTopBtnMelon() {
    nodeIn(&page_, experiencePanel)->run(moveTo(1.0f / 3, loweredExperience));
    nodeIn(&page_, coinPanel)->run(moveTo(1.0f / 3, loweredCoins));
}

void FarmSpares::updateTime() {
    nodeIn(&page_, warehouseButton)->run(sequence(delay(3), moveBy(0.1f, {-30, 0}), moveBy(0.3f, {260, 0})));
}

void FarmSpares::initPage() {
    pages_ = page_.addChild(make<Node>(), pagesZ)->add<PageView>(designFrame(false));
    pages_->setTouchable(false);
}

// Without an earlier initPage the call is dropped, and `node` is not attached to anything.
void FarmSpares::addToPage(Node* node) {
    if (!pages_) return;
    pages_->addPage()->addChild(node)->setPosition({});
}

void FarmSpares::showOrderFarmland() {
    if (ownBoard_) return;
    // Both hooks capture the page itself and not `this`, because the board is a child of the page
    // and can outlive this object. A payment from {300, 500} starts its flight at {240, 560}.
    const auto pay = [&page = page_](int coins, Vec2 from) {
        payAcross(page, coins, from + coinStartOffset, coinCounter);
    };
    const auto stockChanged = [&page = page_] { page.GrandWarehouseCount(); };
    auto* board = page_.addChild(make<OrderBoard>(ownBoardLayout, OrderBoard::Hooks{pay, stockChanged}), boardZ);
    ownBoard_ = board;
    board->open();
}

// The weak pointer isn't cleared by hand here, and showOrderFarmland opens another board only once
// it reads empty.
void FarmSpares::LessOrderLayer() {
    if (ownBoard_) ownBoard_->removeFromParent();
}

void FarmSpares::CoffeeGoldAni(int coins, Vec2 from, Vec2 to) {
    payAcross(page_, coins, from, to);
}

// Shows the flight only; nothing is credited.
void FarmSpares::collectFanAni(Vec2 from, Vec2 to) {
    flyCoins(&page_, {.from = from, .to = to, .picture = "img_grade.png"});
}
