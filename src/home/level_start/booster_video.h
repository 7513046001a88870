#pragma once

#include "engine/anim/timeline.h"
#include "engine/ui/label.h"

class BoosterRow;

/// The dialog's fourth slot: once an hour, a video makes one of the offered boosters free.
class BoosterVideo {
public:
    BoosterVideo(engine::Node* panel, BoosterRow& row);

    /// Stills the gift's loop.
    void InitActEbco();
    /// Shows the button as available or waiting, with its countdown.
    void updateMissingMarkState();
    /// The video was watched.
    void reward();

private:
    void onBtnVideoTraffic();
    /// The slot and the gift box in it are one button to the player.
    void setButtonsEnabled(bool enabled);
    /// Whether an offered booster is not free yet.
    bool checkBVideo() const;
    /// Draws the booster and grants it.
    void showToolType();

    BoosterRow& row_;
    engine::Widget* button_;
    engine::Widget* giftButton_;
    engine::Widget* mark_;
    engine::Node* availableLook_;
    engine::Node* waitingLook_;
    engine::Label* countdown_;
    engine::Timeline readyLook_;
    bool looping_ = false;
};
