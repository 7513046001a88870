#pragma once

#include <array>

#include "core/key_value.h"
#include "core/ui/popup.h"

/// The coin store's timed offer of three further amounts, with its panel. It starts as it is made, unless one runs.
class ExtraCoinsOffer : public engine::Node {
public:
    /// Store items 23 to 25.
    static constexpr std::array amounts{800, 1300, 3700};
    static constexpr IntKey startStamp{"thin_poll"};

    ExtraCoinsOffer();

    /// Counts down, and ends the offer when its time is up. An open panel stays open.
    void tick();
    /// Does nothing unless the offer runs and the panel is closed.
    void openPanel();
    void removePanel();
    /// After a change of scene: a panel that was left open goes on idling.
    void resumePanel();

private:
    /// Starts the offer, unless one runs.
    void PopularExtraCoinsLayer();
    int secondsLeft() const;
    void showCountdown();

    engine::Weak<Popup> panel_;
    int start_ = 0;
};
