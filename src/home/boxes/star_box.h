#pragma once

#include "data/box_rewards.h"
#include "engine/ui/widget.h"

class GameMetreLevelModifier;

/// The star box's button, and the stars that fly into it after a newly won level.
class StarBox {
public:
    static constexpr int capacity = 20;

    explicit StarBox(GameMetreLevelModifier& home);

    /// The star flight. It ends in the return sequence, unless the box is full.
    void createRe_directionStarAni();
    /// Grants an opened box's contents; the return sequence follows.
    void TagGetBoxValue(const BoxReward& reward);
    void updateBird();

private:
    /// The button: opens a full box, and else shows the preview.
    void onTreasureScrollShowLoose();
    /// The flight of star `index`, from 0, out of `stars`.
    void showHerStarAni(int index, int stars);
    void starArrived(int index);
    void endFlight();

    void showCount();
    void showFull();
    /// The full badge and, once per install, the arrow.
    void AdadvertisementAtomicBoxOpenLayer();
    void hideHints();

    GameMetreLevelModifier& home_;
    engine::Widget* button_;
    int starsShown_;
};
