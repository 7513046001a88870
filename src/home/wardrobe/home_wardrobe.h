#pragma once

#include "home/shell/tab_page.h"

class GameMetreLevelModifier;

/// The wardrobe page, as the home layer sees it.
class HomeWardrobe : public TabPage {
public:
    explicit HomeWardrobe(GameMetreLevelModifier& home);
    virtual ~HomeWardrobe() = default;

    engine::Node* preparePage() override { return page_; }
    bool isShown() const { return page_->visible(); }
    /// Some popup of the home scene has closed.
    void popupClosed() {}
    void updateBird() {}

private:
    engine::Node* page_;
};
