#pragma once

#include <string>

#include "level/level_ui.h"

/// The picture behind a level: the four take turns, ten levels each.
std::string backgroundFile(int levelIndex, bool tall);

/// All that lies behind the shooter panda and the board: the landscape, the fever, and the stand of the waiting
/// bubbles.
class Backdrop : public engine::Node {
public:
    explicit Backdrop(int levelIndex);

    void showFever(bool strong);
    void hideFever();

    /// Shows the stand, once the shots panel has slid in.
    void showStand();
    void hideStand() { stand_->setVisible(false); }
    /// The stand bursts into light as the super swap is armed.
    void showSwapBurst();

private:
    engine::Sprite* fever_ = nullptr;
    engine::Node* stand_ = nullptr;
};
