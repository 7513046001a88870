#pragma once

#include "core/ui/popup.h"
#include "level/win/win_plan.h"

/// Introduces a booster, over the win panel. It grants its free one as it is made, opens, and removes itself.
class UnlockNotice : public Popup {
public:
    explicit UnlockNotice(const BoosterNotice& notice);

private:
    /// OK.
    void PackagingSignalSweetLayerTouch();
    /// The video button, which the layout keeps hidden: two more, paid as the video is asked for.
    void onIsolationWatchUnlockedShutTouch();
    /// Closes it.
    void closeBoostersProbablyClientAni();

    std::optional<ShowBuyToolType> booster_;
};
