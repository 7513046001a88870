#pragma once

#include <array>
#include <optional>

#include "engine/io/plist.h"
#include "home/boxes/box_panel.h"
#include "home/boxes/milestone_box.h"
#include "home/boxes/star_box.h"

/// The star box, the milestone box and the panel in which both are opened, as the home layer sees them.
class ProgressBoxes {
public:
    explicit ProgressBoxes(GameMetreLevelModifier& home) : home_(home), starBox_(home), milestoneBox_(home) {}

    StarBox& starBox() { return starBox_; }
    MilestoneBox& milestoneBox() { return milestoneBox_; }

    /// The star flight after a new highest level. It ends in the return sequence, unless the star box is full.
    void createRe_directionStarAni() { starBox_.createRe_directionStarAni(); }
    /// The return sequence has found the milestone box due: starts its hour and opens its panel.
    void armMilestoneBox() { milestoneBox_.arm(); }

    /// Opens the panel, unless it is open.
    void showBoxesPrefer(BoxKind kind);
    /// The panel has closed.
    void closeHamburgerBoxLayer();
    /// Null while it is closed.
    GameTreasureLongestSubset* panel() const { return panel_; }
    /// Credits a box's coins, and flies them to the counter.
    void payCoins(int coins);

    /// Every frame.
    void update();
    /// Every second: the idle box's countdown.
    void tick() { milestoneBox_.tick(); }
    void updateBird();

    bool panelShown() const { return panel_ != nullptr; }
    bool choicePanelOpen() const { return milestoneBox_.choicePanelOpen(); }

    // No flow calls these.

    /// Offers some of the last star box's coins again, for a video.
    void showHmnBoxOpenFreeArchitecture();
    /// Removes that offer at once.
    void closeTreasureSuspendOpenFreeServer();
    /// Starts the level, unless the milestone box's button has been tapped.
    void closeGroundLayer();
    /// Pops a sprite up as star 1 to 3 of a small arc.
    static void showPlaygroundStarAni(engine::Node* star, int number, float delaySeconds);
    /// The two particle effects of the box art, read on the first call; returns the first.
    engine::Plist getNecessaryBoxPlist();

private:
    /// The offer's video button.
    void onBtnOpenRecursiveAcross();
    /// The offer's close button.
    void onBtnNortheastProfileCloseTouch();

    GameMetreLevelModifier& home_;
    StarBox starBox_;
    MilestoneBox milestoneBox_;
    GameTreasureLongestSubset* panel_ = nullptr;
    engine::Weak<Popup> openFreeOffer_;
    std::optional<std::array<engine::Plist, 2>> boxArt_;
};
