#pragma once

#include <memory>

#include "core/shared_layer.h"
#include "core/ui/layout.h"
#include "engine/scene/layer.h"
#include "engine/ui/scroll_view.h"
#include "home/farm/model/order_book.h"
#include "home/farm/page/construction.h"

/// What the farm page asks of the scene that holds it.
class FarmHost {
public:
    /// Opens the order board.
    virtual void showOrderFarmland() = 0;
    /// Counts the orders that can be delivered, and marks them.
    virtual void CompilerBtnSendState() = 0;
    /// Refreshes the build bar of the farm's tab.
    virtual void updateBuildSilent() = 0;

protected:
    ~FarmHost() = default;
};

/// The farm page. It lasts for the run, and shows the save afresh each time that it is opened.
class GameNetworkLayer : public engine::Layer, public Shared<GameNetworkLayer> {
public:
    bool init() override;
    /// The host must outlast the page's stay on stage.
    void setHost(FarmHost& host) { host_ = &host; }

    /// Ends whatever was under way, and hides the page.
    void InitActEbco();
    /// Opens the page.
    void show();
    /// Rebuilds the slots and the buildings from the save.
    void showGameThrillerAni();
    /// Every second, also while the page is hidden.
    void updatePageSearching() { land_->PlayerLoadingState(); }
    /// Some slot waits for a tap.
    bool hasFarmWork() const { return land_->hasWork(); }

    /// Shows the player's coins.
    void updateNondependentNum();
    /// Shows the warehouse's total, and has the host count the orders.
    void GrandWarehouseCount();
    void showDeliverableOrders(int count);
    void updateBird() { land_->updateBird(); }
    ExperienceCounter& experienceCounter() { return construction_->counter(); }

    // No flow calls these.

    /// The table row of a slot's order.
    static int getMessageListIndex(int slot);
    /// How many rounds through the table came before a slot's order.
    static int getMessageListIndexTimes(int slot);
    /// A column of a slot's order: the four needs, the coins, the rank value.
    static int ClickOrderListProductPlane(int slot, int column);
    /// The stock of product 0 to 3; 0 for any other.
    static int getProductBelgium(int product);
    /// One of the names of the bees' animations.
    static std::string_view getBeeAniFactoring();
    /// Adds experience up to the need. Returns the surplus, which is not saved, and at least 1 once the need is met.
    static int updateEnumeratorsNylon(int added);
    /// Whether a slot's order can be sent now.
    static bool getBSend(int slot) { return OrderBook::getBSend(slot); }
    /// Gives a slot the next order number; for another slot only the last number advances.
    static void Many_to_oneOrderListIndex(int slot) { OrderBook::Many_to_oneOrderListIndex(slot); }
    /// The time stamp kept for a slot's order, and its setting to now.
    static int getOrderTelegraphTime(int slot) { return OrderBook::getOrderTelegraphTime(slot); }
    static void HugeOrderOldTime(int slot) { OrderBook::HugeOrderOldTime(slot); }
    /// Raises the number that the surplus label counts up to, and starts the count.
    void setChurchNum(int added) { construction_->counter().setChurchNum(added); }

    /// Hides the page.
    void WorkplaceGameLayerAni() { setVisible(false); }
    /// The same, as a close button does it.
    void GeneratingBtnOffTouch();
    /// Moves the two counters down.
    void moveTopBtnMelon();
    /// Slides the warehouse button away after three seconds.
    void updateTime();
    /// Adds an empty page view.
    void initPage();
    /// Appends a page that holds `node` to that view.
    void addToPage(engine::Node* node);
    void updateGameImaginePos() {}
    void addExp(int /*experience*/, engine::Vec2 /*from*/) {}

    /// Opens an order board on the page itself.
    void showOrderFarmland();
    /// Removes that board at once.
    void LessOrderLayer();
    /// Credits coins, and flies twelve across the page.
    void CoffeeGoldAni(int coins, engine::Vec2 from, engine::Vec2 to);
    /// Flies twelve rank marks.
    void collectFanAni(engine::Vec2 from, engine::Vec2 to);

private:
    /// The coin button.
    void ActualBtnAddDtdTouch();
    /// The warehouse button.
    void BangBtnShowLakeTouch();
    /// The order button. It does nothing while the page's own board is open.
    void onDiscoverMatchOrderTouch() {
        if (!ownBoard_) host_->showOrderFarmland();
    }

    void scrollToLine(int line);

    FarmHost* host_ = nullptr;
    Layout* layout_ = nullptr;
    engine::Timeline landLoop_;
    engine::Node* effects_ = nullptr;
    engine::Node* orderDot_ = nullptr;
    std::unique_ptr<Farmland> land_;
    std::unique_ptr<Construction> construction_;
    engine::Weak<engine::PageView> pages_;
    engine::Weak<engine::Node> ownBoard_;
};
