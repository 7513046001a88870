#pragma once

#include "level/level_ui.h"

struct Hud;

/// The count of shots beside the waiting bubble, and the arrow that invites a swap.
class ShotsPanel {
public:
    explicit ShotsPanel(Hud& hud);

    void reset();
    void slideIn();
    void showShots(int shots, bool won);
    /// As the board last reported them.
    int shotsLeft() const { return shotsLeft_; }
    /// A "+5" hops into the counter.
    void showAdded(int shots);
    /// Uncovers the shooter's third place.
    void hideSwapMark() { swapMark_->setVisible(false); }

    /// The arrow turns for a while, again and again.
    void RunRotationConversationAni();
    /// The arrow makes way while the player aims.
    void fadeArrow();

private:
    Hud& hud_;
    engine::Node* panel_;
    engine::TextWidget* shots_;
    engine::TextWidget* lowShots_;
    engine::TextWidget* extraShots_;
    engine::Node* swapMark_;
    engine::Node* arrow_;
    int shotsLeft_ = 0;
};
