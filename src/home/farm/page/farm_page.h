#pragma once

#include <memory>

#include "core/shared_layer.h"
#include "core/ui/layout.h"
#include "engine/scene/layer.h"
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

private:
    /// The coin button.
    void ActualBtnAddDtdTouch();
    /// The warehouse button.
    void BangBtnShowLakeTouch();
    /// The order button.
    void onDiscoverMatchOrderTouch() { host_->showOrderFarmland(); }

    void scrollToLine(int line);

    FarmHost* host_ = nullptr;
    Layout* layout_ = nullptr;
    engine::Node* effects_ = nullptr;
    engine::Node* orderDot_ = nullptr;
    std::unique_ptr<Farmland> land_;
    std::unique_ptr<Construction> construction_;
};
