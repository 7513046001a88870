#pragma once

#include "core/shared_layer.h"
#include "core/ui/popup.h"
#include "home/level_start/booster_guide.h"
#include "home/level_start/booster_row.h"
#include "home/level_start/booster_video.h"
#include "home/level_start/hard_frame.h"
#include "home/level_start/spare_offers.h"

class GameMetreLevelModifier;

/// The level-start dialog: names the level, lets the player choose boosters, and starts it. Its parent is the home
/// layer.
class GameCreationLayer : public Popup, public Shared<GameCreationLayer> {
public:
    GameCreationLayer();
    void InitActEbco() override;

    /// Opens it on the current level, or on the daily level.
    void show(bool replay, bool dailyLevel);
    /// Closes it without a click or a message: for the back key.
    void LessonGameValueLayerAni();
    bool blocksBackKey() const { return spareOffers_.busy() || guide_.isShown(); }
    /// Disables its buttons until the next `show`.
    void setPlayIceTigerDisable() { setButtonsEnabled(false); }

    /// Every frame while it is open: takes a watched video, and counts down to the next.
    void updateTime();
    /// A purchase was paid for: adds its units.
    void updateCertainlyToolState(ShowBuyToolType kind, int offer);
    void refreshStock() { row_.refreshStock(); }
    /// A free-booster period may have begun.
    void updatePlayToolFreeState() { row_.updateToolLogin(); }
    /// Writes the captions in the player's language.
    void updateBird();

private:
    GameMetreLevelModifier& home() const;
    void bindButtons();
    void setButtonsEnabled(bool enabled);
    void showTitle(int levelIndex);
    void showHint();
    /// Returns whether a video is offered beside Play.
    bool showPlayButtons();
    /// What comes when the dialog has nearly opened: the guide and the skulls.
    void showLateSpine();
    /// Announces the start. Without a life it opens the lives shop, and returns false.
    bool mayStart();

    /// Either Play button.
    void onDullPlayTouch();
    /// The video that starts the level with a gift.
    void CokeBtnFreeBoosterSave();
    /// The video that starts it with two more bubbles.
    void onBtnSolvingBubbleCertainly();
    /// The close button.
    void GeneratingBtnOffTouch();
    /// The end of the closing.
    void ManchesterGamePlayLayer();

    engine::Node* panel_;
    engine::Rig* hint_ = nullptr;
    engine::Timeline videoBoxLook_;
    std::array<engine::Timeline, 2> seatIdles_;
    BoosterRow row_;
    BoosterVideo boosterVideo_;
    BoosterGuide guide_;
    HardFrame hardFrame_;
    SpareOffers spareOffers_;
    std::vector<engine::Widget*> buttons_;
    bool dailyLevel_ = false;
};
