#pragma once

class GameMetreLevelModifier;

/// The star box and the milestone box, as the home layer sees them.
class ProgressBoxes {
public:
    explicit ProgressBoxes(GameMetreLevelModifier& home) : home_(home) {}

    /// The star flight after a new highest level. It ends in the return sequence, unless the star box is full.
    void createRe_directionStarAni();
    /// The return sequence has found the milestone box due: starts its hour and opens its panel.
    void armMilestoneBox();

    /// Every frame.
    void update() {}
    /// Every second: the idle box's countdown.
    void tick() {}
    void updateBird() {}

    bool panelShown() const { return false; }
    bool choicePanelOpen() const { return false; }

private:
    GameMetreLevelModifier& home_;
};
