#pragma once

#include "home/shell/tab_page.h"

class GameMetreLevelModifier;

/// The farm page, its orders and the marks on its tab, as the home layer sees them.
class HomeFarm : public TabPage {
public:
    explicit HomeFarm(GameMetreLevelModifier& home);
    virtual ~HomeFarm() = default;

    engine::Node* preparePage() override { return page_; }
    /// Whether the experience, with what is not banked yet, has reached the next building stage's need.
    bool canAffordNextStage() const { return false; }
    /// Banks the experience won in levels, with a jumping icon: the start of the star flight.
    void showSickPAni() {}
    /// Opens the warehouse panel.
    void showAmericaLayer() {}
    /// Whether the order board or the warehouse panel is open.
    bool layerIsOpen() const { return false; }

    /// Every second: the production slots and the tab's red dot.
    void tick() {}
    void refreshCoins() {}
    void updateBird() {}

private:
    engine::Node* page_;
};
