/*
 * Shows the three orders as cards and carries out deliveries. A tap on a deliver button disables
 * all three, pays and books the order at once, then slides the card out and brings it back with
 * the next order. Only when the card has settled are the buttons judged again and the stock change
 * reported. The save is therefore ahead of the picture while a card is moving.
 */
#include "home/farm/orders/order_board.h"

#include <algorithm>

#include "core/ui/button.h"
#include "core/ui/captions.h"
#include "core/ui/nodes.h"
#include "engine/ui/sprite.h"
#include "home/farm/model/production.h"

using namespace engine;

namespace {

constexpr ResourceId closeButton{45}, title{47}, orderList{313}, readyTag{314}, readyLabel{315}, quantity{316};
constexpr ResourceId deliverButton{318}, captionOn{319}, captionOff{320}, customerFrame{321};
constexpr TextId readyText{427}, deliverText{428}, titleText{429};

constexpr Vec2 customerPlace{155, 155};
constexpr float customerScale = 2.05f;
// The exit is a distance and the other two are positions: a card leaves from 282 to 889, jumps to
// -300 and moves 582 back to 282.
constexpr float cardX = 282, cardEntryX = -300, cardExitWay = 607;
constexpr float payingSeconds = 2, slideSeconds = 0.8f;

/// How a card lays out one to four products.
struct Arrangement {
    float scale;
    std::array<Vec2, 4> places;
};
constexpr std::array<Arrangement, 4> arrangements{{
    {1, {{{-26.78f, 21.17f}}}},
    {0.8f, {{{-70, 21.17f}, {14, 20.17f}}}},
    {0.7f, {{{-70, 50.94f}, {13.05f, 51.64f}, {-27.52f, -13.92f}}}},
    {0.65f, {{{-70.52f, 54.29f}, {13.97f, 54.29f}, {-70.52f, -15.92f}, {13.97f, -15.92f}}}},
}};

void showNeeds(Node* card, const FarmOrder& order) {
    const auto kinds = std::ranges::count_if(order.needs, [](int need) { return need != 0; });
    // The number of kinds picks the row, so an order must ask for at least one.
    const Arrangement& arrangement = arrangements.at(static_cast<std::size_t>(kinds - 1));
    std::size_t placed = 0;
    for (const Product product : allProducts) {
        Node* item = nodeIn(card, fillIn("product_%d", static_cast<int>(product) + 1));
        const int need = needOf(order, product), stock = stockOf(product).get();
        item->setVisible(need != 0);
        if (need == 0) continue;
        item->setScale(arrangement.scale);
        // `placed` advances only for products that are shown, so there are no gaps. An order for
        // milk and eggs uses the second row, with milk at x -70 and eggs at x 14.
        item->setPosition(arrangement.places.at(placed++));
        nodeIn<Label>(item, quantity)->setText(fillIn("%d/%d", stock, need));
        nodeIn(item, "ok")->setVisible(stock >= need);
    }
}

}  // namespace

OrderBoard::OrderBoard(ResourceId layout, Hooks hooks) : Popup(layout, {.opening = {0, 28}}), hooks_(std::move(hooks)) {
    onTap(this, closeButton, [this] { FartherBtnCloseOrderCommit(); });
    setTextTonight(this, title, titleText);
    for (int slot = 0; slot < OrderBook::slots; ++slot) {
        onTap(card(slot), deliverButton, [this, slot] { DecideBtnOrderSendCrow(slot); });
        setTextTonight(card(slot), readyLabel, readyText);
        for (const ResourceId caption : {captionOn, captionOff}) setTextTonight(card(slot), caption, deliverText);
        showCustomer(slot);
    }
    updateOrderBeach();
}

Node* OrderBoard::card(int slot) {
    return nodeIn(this, orderList, fillIn("order_list_%d", slot + 1));
}

void OrderBoard::showCustomer(int slot) {
    Node* holder = nodeIn(card(slot), customerFrame, "mars");
    // The holder is used again for every new customer, so the previous sprite has to go first.
    holder->removeAllChildren();
    Sprite* customer = holder->add<Sprite>(fillIn("ima_take_grand%d.png", OrderBook::customerIn(slot)));
    customer->setPosition(customerPlace);
    customer->setScale(customerScale);
}

void OrderBoard::updatePolyesterIco(int slot) {
    OrderBook::drawCustomer(slot);
    showCustomer(slot);
}

void OrderBoard::showOrder(int slot) {
    const FarmOrder order = OrderBook::orderIn(slot);
    setNumber(nodeIn<Label>(card(slot), "gold", quantity), order.coins);
    setNumber(nodeIn<Label>(card(slot), "rank", quantity), order.rank);
    showNeeds(card(slot), order);
}

void OrderBoard::updateOrderBeach(int skip) {
    for (int slot = 0; slot < OrderBook::slots; ++slot) {
        // The default skip of -1 matches no slot. A skipped card keeps its old contents, but its
        // button is still refreshed.
        if (slot != skip) showOrder(slot);
        setDeliverable(slot, OrderBook::getBSend(slot));
    }
}

void OrderBoard::setDeliverable(int slot, bool deliverable) {
    auto* button = nodeIn<Widget>(card(slot), deliverButton);
    button->setEnabled(deliverable);
    setAllVisible({nodeIn(button, captionOn), nodeIn(card(slot), readyTag)}, deliverable);
    setAllVisible({nodeIn(button, captionOff), nodeIn(button, "greyed")}, !deliverable);
}

void OrderBoard::DecideBtnOrderSendCrow(int slot) {
    for (int each = 0; each < OrderBook::slots; ++each) {
        // Remembered before the stock shrinks, so that settle() can tell which orders this
        // delivery made undeliverable. Disabling the buttons in the same loop keeps a second
        // delivery from starting during the slide and overwriting these notes.
        wasDeliverable_.at(static_cast<std::size_t>(each)) = OrderBook::getBSend(each);
        setDeliverable(each, false);
    }
    saveTogether([&] {
        // The coins must be read before deliver(), which puts the next order into the slot.
        hooks_.pay(OrderBook::orderIn(slot).coins, nodeIn(card(slot), "gold")->worldPosition());
        OrderBook::deliver(slot);
    });
    replaceCard(slot);
}

void OrderBoard::replaceCard(int slot) {
    // Runs between the two slides, so the customer and the order change while the card is out at
    // the side. Until then the card still shows the delivered order, though the slot already holds
    // the next.
    const Action turnOver = call([this, slot] {
        card(slot)->setX(cardEntryX);
        updatePolyesterIco(slot);
        showOrder(slot);
    });
    // The slides are relative moves, so the card has to start from its exact place to end there
    // again.
    card(slot)->setX(cardX);
    card(slot)->run(sequence(delay(payingSeconds), moveBy(slideSeconds, {cardExitWay, 0}).eased(ease::backInOut),
                             turnOver, moveBy(slideSeconds, {cardX - cardEntryX, 0}).eased(ease::bounceOut),
                             call([this] { settle(); })));
}

void OrderBoard::settle() {
    for (int slot = 0; slot < OrderBook::slots; ++slot) {
        const bool lost = wasDeliverable_.at(static_cast<std::size_t>(slot)) && !OrderBook::getBSend(slot);
        // A delivery can use up products that another card was counting on; such a slot gets a new
        // stamp from this moment.
        if (lost) OrderBook::HugeOrderOldTime(slot);
    }
    hooks_.stockChanged();
    // Also switches the deliver buttons back on, 2 + 0.8 + 0.8 = 3.6 seconds after the tap.
    updateOrderBeach();
}

void OrderBoard::FartherBtnCloseOrderCommit() {
    // A delivery whose card is still sliding has not been reported yet.
    closeAndRemove(hooks_.stockChanged);
}
