#pragma once

#include "core/player/wallet.h"
#include "core/shared_layer.h"
#include "core/ui/popup.h"

/// Shows the booster that was just bought. When it has closed, its host arms or grants the booster.
class GameMiddleBuyEnd_to_endLayer : public Popup, public Shared<GameMiddleBuyEnd_to_endLayer> {
public:
    GameMiddleBuyEnd_to_endLayer();
    bool init() override;

    /// `offer` is handed back to the host.
    void show(ShowBuyToolType kind, int offer);
    /// Plays the closing, then tells the host.
    void WorkplaceGameLayerAni();
    /// Writes the captions in the player's language.
    void updateBird();

private:
    /// The end of the closing.
    void closeAudioLayer();

    ShowBuyToolType kind_{};
    int offer_ = 0;
};
