#pragma once

#include <array>

#include "core/player/wallet.h"
#include "core/shared_layer.h"
#include "core/ui/popup.h"

/// The booster purchase dialog: one, three or ten units of a kind, or a single lantern. Its host takes the coins.
class GameRpcConversationLayer : public Popup, public Shared<GameRpcConversationLayer> {
public:
    GameRpcConversationLayer();
    bool init() override;

    /// Only lanterns use `lanternPrice`; at 0 the lantern is free.
    void show(ShowBuyToolType kind, int lanternPrice = 0);
    /// Shows the player's coins in the header.
    void EbcoGoldCount();
    /// Closes it without a Java message: for the host's back key.
    void RecordGameBoostersBuyChainAni() { WorkplaceGameLayerAni(); }
    /// Plays the closing, then tells the host.
    void WorkplaceGameLayerAni();
    /// Writes the captions in the player's language.
    void updateBird();
    /// The host's bought popup has opened or closed. Nothing can be bought while it is held.
    void setBoughtPopupHeld(bool held) { boughtPopupHeld_ = held; }

private:
    void showPicture();
    void showOffers();
    /// The lantern's own look, made when first shown.
    engine::Node* lantern(ShowBuyToolType kind);
    /// A buy button.
    void onTopologicalBuyTouch(int offer);
    /// What follows a purchase.
    void buyFloorRadianShowBuyOk(int offer);
    /// The close button.
    void GeneratingBtnOffTouch();
    /// The header's button, which leads to the coin store.
    void ActualBtnAddDtdTouch();
    /// The end of the closing.
    void closeAudioLayer();

    ShowBuyToolType kind_{};
    int lanternPrice_ = 0;
    bool boughtPopupHeld_ = false;
    std::array<engine::Node*, 4> lanterns_{};
};
