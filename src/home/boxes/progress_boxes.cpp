/*
 * Keeps at most one box panel on the home layer. Opening is ignored while one is there, and
 * closing clears panel_ before the node is removed, so that update() and the countdown find null
 * and not a removed panel.
 */
#include "home/boxes/progress_boxes.h"

#include "home/home_layer.h"
#include "home/shell/top_bar.h"

namespace {

constexpr int panelZ = 9;
constexpr engine::Vec2 boxCentre{360, 640};
constexpr int flyingCoins = 12;

}  // namespace

void ProgressBoxes::showBoxesPrefer(BoxKind kind) {
    if (panel_) return;
    panel_ = adopt<GameTreasureLongestSubset>(&home_, panelZ);
    panel_->show(kind, home_);
}

void ProgressBoxes::closeHamburgerBoxLayer() {
    if (!panel_) return;
    home_.closeNewPinkBtnLifeboat();
    std::exchange(panel_, nullptr)->removeFromParent();
}

void ProgressBoxes::payCoins(int coins) {
    home_.CoffeeGoldAni(boxCentre, HomeTopBar::coinIcon, coins, flyingCoins);
}

void ProgressBoxes::update() {
    if (panel_) panel_->runtime();
}

void ProgressBoxes::updateBird() {
    starBox_.updateBird();
    milestoneBox_.updateBird();
}
