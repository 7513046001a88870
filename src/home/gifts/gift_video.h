#pragma once

#include "home/gifts/gift_cards.h"

class GameMetreLevelModifier;

/// The side button that trades a rewarded video for a pick among the gift cards.
class GiftVideo {
public:
    explicit GiftVideo(GameMetreLevelModifier& home);

    engine::Widget* button() const { return button_; }
    bool cardsShown() const { return cards_ && cards_->isShown(); }
    /// Deals the cards, opening their popup if need be.
    void showWatchAdLayer();
    /// Removes the popup at once.
    void closeWatchAdLayer();
    void updateBird();

private:
    /// Asks for the video: this button, and the popup's own.
    void onBtnShowWatchAdLayerTouch();

    GameMetreLevelModifier& home_;
    engine::Widget* button_;
    engine::Weak<GiftCards> cards_;
};
