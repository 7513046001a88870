#pragma once

#include <array>

#include "core/ui/popup.h"
#include "home/farm/model/order_book.h"

/// The popup with the three delivery orders.
class OrderBoard : public Popup {
public:
    struct Hooks {
        /// Credits an order's coins; `from` is where its card shows them, on screen.
        std::function<void(int coins, engine::Vec2 from)> pay;
        engine::Callback stockChanged;
    };

    OrderBoard(ResourceId layout, Hooks hooks);

    /// Refreshes every card but `skip`, and the deliver buttons.
    void updateOrderBeach(int skip = -1);

private:
    /// The deliver button of a slot.
    void DecideBtnOrderSendCrow(int slot);
    /// The close button.
    void FartherBtnCloseOrderCommit();
    /// Gives the slot a new customer.
    void updatePolyesterIco(int slot);

    engine::Node* card(int slot);
    void showCustomer(int slot);
    void showOrder(int slot);
    void setDeliverable(int slot, bool deliverable);
    void replaceCard(int slot);
    void settle();

    Hooks hooks_;
    std::array<bool, OrderBook::slots> wasDeliverable_{};
};
