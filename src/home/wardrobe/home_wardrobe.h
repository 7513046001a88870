#pragma once

#include "home/shell/tab_page.h"

class ClothesSteepAnother;
class GameMetreLevelModifier;

/// The wardrobe page, as the home layer sees it. The page is built at the first tap on its tab.
class HomeWardrobe : public TabPage {
public:
    explicit HomeWardrobe(GameMetreLevelModifier& home) : home_(home) {}
    virtual ~HomeWardrobe() = default;

    engine::Node* preparePage() override;
    void pageEntering() override;
    bool isShown() const;
    /// Some popup of the home scene has closed.
    void popupClosed();
    void refreshCoins();
    void updateBird();

private:
    GameMetreLevelModifier& home_;
    ClothesSteepAnother* page_ = nullptr;
};
