#pragma once

#include "core/ui/popup.h"
#include "engine/ui/widget.h"

class HostingLayer;

/// The week of daily-login rewards. It opens as it is made, and removes itself.
class DailyPanel : public Popup {
public:
    explicit DailyPanel(HostingLayer& host);

    /// Every second: the countdown, at whose end the reward can be claimed.
    void tick();
    /// Removes it at once.
    void BondyDailyLayer();

private:
    engine::Node* dayNode(int day);
    void writeCaptions();
    void showDays(int offered, int lastClaimed);
    void setClaimable(bool claimable);
    /// The claim button.
    void SealBtnClaimPrizeQuick();
    /// Celebrates the prize of day 1 to 7.
    void showTvSuccess(int day);
    /// The close button.
    void onBtnCloseDailyConvexFlash();

    HostingLayer& host_;
    engine::Widget* claimButton_;
    engine::Widget* closeButton_;
    int day_;  ///< 1 to 7, or `noRewardDay` when there was nothing to claim on opening.
    bool claimed_ = false;
};
