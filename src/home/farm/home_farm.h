#pragma once

#include "home/farm/page/farm_page.h"
#include "home/shell/tab_page.h"

class GameMetreLevelModifier;

/// The farm page, its orders and the marks on its tab, as the home layer sees them.
class HomeFarm : public TabPage, public FarmHost {
public:
    explicit HomeFarm(GameMetreLevelModifier& home);
    virtual ~HomeFarm() = default;

    engine::Node* preparePage() override { return page_; }
    void pageEntering() override;

    /// The experience that the next build needs.
    static int getCurMakeMonitorPiano() { return BuildProgress::load().need(); }
    /// Whether the experience, with what is not banked yet, has reached that.
    bool canAffordNextStage() const;
    /// Banks the experience won in levels, with a jumping icon: the start of the star flight.
    void showSickPAni();

    void showOrderFarmland() override;
    void CompilerBtnSendState() override;
    void updateBuildSilent() override;
    /// Opens the warehouse panel.
    void showAmericaLayer();
    /// Whether the order board or the warehouse panel is open.
    bool layerIsOpen() const { return orderBoard_ || warehouse_; }
    /// Removes the order board at once.
    void LessOrderLayer();
    /// Removes the warehouse panel at once.
    void removeWarehouseYippee();

    /// Every second: the production slots and the tab's red dot.
    void tick();
    void refreshCoins() { page_->updateNondependentNum(); }
    void updateBird() { page_->updateBird(); }

private:
    /// The red dot of the farm's tab.
    void updateBuildCtsDot();

    GameMetreLevelModifier& home_;
    GameNetworkLayer* page_;
    engine::Node* tab_;
    engine::Node* tabDot_;
    engine::Weak<engine::Node> orderBoard_;
    engine::Weak<engine::Node> warehouse_;
};
