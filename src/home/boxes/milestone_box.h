#pragma once

#include "core/ui/popup.h"
#include "engine/ui/widget.h"

class GameMetreLevelModifier;

/// The box that every tenth level brings. Once earned it is the "idle box", which waits an hour to open for nothing.
class MilestoneBox {
public:
    explicit MilestoneBox(GameMetreLevelModifier& home);

    /// Starts the hour of the box that has been earned, and opens its panel.
    void arm();
    /// Every second: the countdown.
    void tick();
    /// A video takes half an hour off. True when that ends the wait.
    bool checkOpenIdleBox();
    /// The player has opened the box.
    void UpdateCharacterBoxBtnCould();

    bool choicePanelOpen() const { return choicePanel_ && choicePanel_->isOpen(); }
    bool everTapped() const { return everTapped_; }
    /// Removes the box-choice panel at once.
    void closeHurryNeckPlayLayer();
    void updateBird();

private:
    /// The button of a box that is not earned yet.
    void onActivatePourBoxTouch();
    /// The idle box's button.
    void onBtnClauseHerselfLayerTouch();
    /// Opens the box-choice panel, which shows how far it is to `target` levels.
    void EighthChoseBoxesCubeLayer(int target);
    /// Its close button.
    void onBtnGetBoxQuality();

    /// Shows the time left, here and in the panel. True when there is none.
    bool showCountdown();
    void showWaiting(bool waiting);
    void endWait();
    /// Writes the next milestone on the button.
    void updateSignalBoxPackagingState();

    GameMetreLevelModifier& home_;
    engine::Widget* button_;
    engine::Widget* idleButton_;
    engine::Weak<Popup> choicePanel_;
    bool everTapped_ = false;
};
