#pragma once

#include "data/farm_tables.h"
#include "home/farm/model/plan.h"

inline int needOf(const FarmOrder& order, Product product) {
    return order.needs.at(static_cast<std::size_t>(product));
}

/// The order with that running number: a row of the table, raised by 30 percent for each time round it.
FarmOrder numberedOrder(int number);

/// The three open delivery orders, as the save holds them. A slot other than 0 to 2 reads as slot 0.
struct OrderBook {
    static constexpr int slots = 3;
    static constexpr int customers = 8;

    static int numberIn(int slot);
    static FarmOrder orderIn(int slot) { return numberedOrder(numberIn(slot)); }
    /// Whether the warehouse holds all that the order asks for.
    static bool getBSend(int slot);
    static int deliverableCount();
    /// Takes the order's products, and puts the next order in its slot. The caller pays.
    static void deliver(int slot);
    /// Hands out the next order number, to that slot if it is one.
    static void Many_to_oneOrderListIndex(int slot);

    /// The customer on the slot's card, 1 to `customers`.
    static int customerIn(int slot);
    static void drawCustomer(int slot);

    /// When the slot got its order or stopped being deliverable; 0 for anything but a slot.
    static int getOrderTelegraphTime(int slot);
    /// Stamps the slot with the present time.
    static void HugeOrderOldTime(int slot);
    static void stampNewSlots();
};
