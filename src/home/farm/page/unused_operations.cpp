// Operations of the farm page that no flow calls.
#include "home/farm/page/farm_page.h"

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

// These ids and points are used by the functions below to find the two counters and the warehouse
// button, and to place what moves across the page. A point written here is absolute, except
// coinStartOffset, which is added to the place a payment starts from.
constexpr ResourceId coinPanel{135}, experiencePanel{273}, warehouseButton{290}, ownBoardLayout{307};
constexpr int pagesZ = 5, boardZ = 21;
constexpr Vec2 loweredExperience{189.45f, 883.5f}, loweredCoins{442.96f, 882.01f};
constexpr Vec2 coinStartOffset{-60, 60}, coinCounter{430, 1202};
constexpr int products = static_cast<int>(allProducts.size());

// The coins are credited before the flight starts, so the balance doesn't depend on the animation.
// The callback reaches the page's parent and does nothing if that parent isn't a HostingLayer. It
// holds the page by reference, so the page must outlive the flight.
void payAcross(GameNetworkLayer& page, int coins, Vec2 from, Vec2 to) {
    addCoins(coins);
    flyCoins(&page, {from, to}, [&page] {
        if (auto* host = dynamic_cast<HostingLayer*>(page.parent())) host->UpdateGoldProcess(0);
    });
}

}  // namespace

// Remainder and quotient of one order number, here and in getMessageListIndexTimes. Were the table
// ten rows long, order 23 would give row 3 after 2 full rounds.
int GameNetworkLayer::getMessageListIndex(int slot) {
    return OrderBook::numberIn(slot) % farmOrderRows;
}

int GameNetworkLayer::getMessageListIndexTimes(int slot) {
    return OrderBook::numberIn(slot) / farmOrderRows;
}

// Columns below `products` index the needs, and the column equal to it gives the coins. Whatever
// is left, negative numbers included, falls through to the rank.
int GameNetworkLayer::ClickOrderListProductPlane(int slot, int column) {
    const FarmOrder order = OrderBook::orderIn(slot);
    if (column >= 0 && column < products) return needOf(order, static_cast<Product>(column));
    return column == products ? order.coins : order.rank;
}

// The range is checked before the cast, so an outside number never becomes a Product.
int GameNetworkLayer::getProductBelgium(int product) {
    return product >= 0 && product < products ? stockOf(static_cast<Product>(product)).get() : 0;
}

// The array is local, but its entries point to string literals, which live as long as the program,
// so the returned view stays valid.
std::string_view GameNetworkLayer::getBeeAniFactoring() {
    constexpr std::array names{"bee1_animation", "bee2_animation", "bee2_flower_animation", "bee_two"};
    return names.at(static_cast<std::size_t>(engine::random().below(static_cast<int>(names.size()))));
}

int GameNetworkLayer::updateEnumeratorsNylon(int added) {
    BuildProgress progress = BuildProgress::load();
    progress.surplus = 0;
    progress.bank(added);
    Key::farmExperience.set(progress.experience);
    return progress.surplus;
}

void GameNetworkLayer::GeneratingBtnOffTouch() {
    playSoundSurvey(Sounds::click);
    WorkplaceGameLayerAni();
}

void GameNetworkLayer::moveTopBtnMelon() {
    nodeIn(this, experiencePanel)->run(moveTo(1.0f / 3, loweredExperience));
    nodeIn(this, coinPanel)->run(moveTo(1.0f / 3, loweredCoins));
}

// These moves are relative: 30 back, then 260 forward, a net shift of 230. A second call would
// shift the button again, unlike moveTopBtnMelon, whose targets are fixed.
void GameNetworkLayer::updateTime() {
    nodeIn(this, warehouseButton)->run(sequence(delay(3), moveBy(0.1f, {-30, 0}), moveBy(0.3f, {260, 0})));
}

void GameNetworkLayer::initPage() {
    pages_ = addChild(make<Node>(), pagesZ)->add<PageView>(designFrame(false));
    pages_->setTouchable(false);
}

void GameNetworkLayer::addToPage(Node* node) {
    if (!pages_) return;
    pages_->addPage()->addChild(node)->setPosition({});
}

// Does nothing while a board is remembered, so at most one is open through this function.
void GameNetworkLayer::showOrderFarmland() {
    if (ownBoard_) return;
    const auto pay = [this](int coins, Vec2 from) { payAcross(*this, coins, from + coinStartOffset, coinCounter); };
    const auto stockChanged = [this] { GrandWarehouseCount(); };
    auto* board = addChild(make<OrderBoard>(ownBoardLayout, OrderBoard::Hooks{pay, stockChanged}), boardZ);
    ownBoard_ = board;
    board->open();
}

void GameNetworkLayer::LessOrderLayer() {
    if (ownBoard_) std::exchange(ownBoard_, nullptr)->removeFromParent();
}

void GameNetworkLayer::CoffeeGoldAni(int coins, Vec2 from, Vec2 to) {
    payAcross(*this, coins, from, to);
}

void GameNetworkLayer::collectFanAni(Vec2 from, Vec2 to) {
    flyCoins(this, {.from = from, .to = to, .picture = "img_grade.png"});
}
