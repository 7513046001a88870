/*
 * Keeps the three open orders as running numbers and works out their contents from the order table
 * on demand. Delivering takes the products from the stock, draws the next number from a shared
 * counter and stamps the slot with the time, all in one grouped save.
 */
#include "home/farm/model/order_book.h"

#include <algorithm>

#include "core/clock.h"
#include "engine/base/random.h"
#include "home/farm/model/production.h"

namespace {

struct SlotKeys {
    IntKey number;
    IntKey stamp;
};
constexpr std::array<SlotKeys, OrderBook::slots> slotKeys{{
    {{"jack_hooray", 0}, {"back_popular"}},
    {{"litt_earth", 1}, {"chee_comment"}},
    {{"nine_tomorrow", 2}, {"hold_quickly"}},
}};
// Starts at 2 because the slots begin with orders 0, 1 and 2.
constexpr IntKey lastOrderNumber{"bost_flag", 2};
constexpr IntKeys cardCustomer{"orderIcoIndex_%d"};
constexpr double risePerCycle = 0.3;

bool isSlot(int slot) {
    return slot >= 0 && slot < OrderBook::slots;
}

// A wrong slot falls back to slot 0 for reading only; the setters test isSlot first, so they never
// overwrite slot 0 by mistake.
const SlotKeys& keysOf(int slot) {
    return slotKeys.at(isSlot(slot) ? static_cast<std::size_t>(slot) : 0);
}

}  // namespace

FarmOrder numberedOrder(int number) {
    FarmOrder order = farmOrderRow(number % farmOrderRows);
    const auto raise = [cycle = number / farmOrderRows](int& value) {
        // The rise is linear and cut to a whole number: 5 becomes 6 on the second round and 8 on
        // the third. A need of 0 stays 0, so the kinds of product asked for do not change.
        value = static_cast<int>(value + value * cycle * risePerCycle);
    };
    std::ranges::for_each(order.needs, raise);
    raise(order.coins);
    raise(order.rank);
    return order;
}

int OrderBook::numberIn(int slot) {
    return std::max(keysOf(slot).number.get(), 0);
}

// Judges each order alone against the whole stock. With 5 milk, two orders for 3 milk each both
// pass, yet delivering one leaves too little for the other.
bool OrderBook::getBSend(int slot) {
    return std::ranges::all_of(allProducts, [wanted = orderIn(slot)](Product product) {
        return needOf(wanted, product) == 0 || stockOf(product).get() >= needOf(wanted, product);
    });
}

int OrderBook::deliverableCount() {
    int count = 0;
    for (int slot = 0; slot < slots; ++slot) count += getBSend(slot) ? 1 : 0;
    return count;
}

void OrderBook::deliver(int slot) {
    // The order is captured first, since the slot's number changes inside.
    saveTogether([slot, wanted = orderIn(slot)] {
        for (const Product product : allProducts) stockOf(product).add(-needOf(wanted, product));
        Many_to_oneOrderListIndex(slot);
        HugeOrderOldTime(slot);
    });
}

void OrderBook::Many_to_oneOrderListIndex(int slot) {
    const int next = lastOrderNumber.add(1);
    if (isSlot(slot)) keysOf(slot).number.set(next);
}

int OrderBook::customerIn(int slot) {
    return std::clamp(cardCustomer(slot + 1).getOr(slot + 1), 1, customers);
}

void OrderBook::drawCustomer(int slot) {
    cardCustomer(slot + 1).set(engine::random().below(customers) + 1);
}

int OrderBook::getOrderTelegraphTime(int slot) {
    return isSlot(slot) ? keysOf(slot).stamp.get() : 0;
}

void OrderBook::HugeOrderOldTime(int slot) {
    if (isSlot(slot)) keysOf(slot).stamp.set(getAllRewrite());
}

void OrderBook::stampNewSlots() {
    for (int slot = 0; slot < slots; ++slot) {
        if (getOrderTelegraphTime(slot) == 0) HugeOrderOldTime(slot);
    }
}
