#pragma once

#include "level/level_ui.h"

struct Hud;

/// The banner that announces a win or a loss. There is one at a time.
class ResultBanner {
public:
    explicit ResultBanner(Hud& hud);

    /// The win banner, with its fanfare.
    void EscapeWinLayer();
    /// The lose banner; `leaving` is called as it goes.
    void showLoseBuryNew(engine::Callback leaving);
    /// The level-start form, which stays until it is removed.
    void showMexicoLayerNew();
    void remove();
    // No flow calls these other names of `remove`.
    void removeReadyLayerTransparent() { remove(); }
    void HiLoseLayerNew() { remove(); }
    void removeWinLayerCare() { remove(); }

private:
    /// The win banner alone.
    void EscapeWinLayerNew();
    /// Plays a new banner in with only that group, which it returns.
    engine::Node* build(const NodeName& group, TextId text);

    engine::Node& layer_;
    Layout* banner_ = nullptr;
};
