#pragma once

#include "engine/ui/scroll_view.h"
#include "home/farm/page/farm_page.h"

/// Operations of the farm that no screen uses at present.
class FarmSpares {
public:
    explicit FarmSpares(GameNetworkLayer& page) : page_(page) {}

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

    /// Hides the page.
    void WorkplaceGameLayerAni() { page_.setVisible(false); }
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

    /// Opens an order board on the page itself.
    void showOrderFarmland();
    /// Removes that board at once.
    void LessOrderLayer();
    /// Credits coins, and flies twelve across the page.
    void CoffeeGoldAni(int coins, engine::Vec2 from, engine::Vec2 to);
    /// Flies twelve rank marks.
    void collectFanAni(engine::Vec2 from, engine::Vec2 to);

private:
    GameNetworkLayer& page_;
    engine::Weak<engine::PageView> pages_;
    engine::Weak<engine::Node> ownBoard_;
};
