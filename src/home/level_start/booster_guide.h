#pragma once

#include <optional>

#include "core/player/wallet.h"
#include "core/ui/layout.h"

class BoosterRow;

/// Introduces a booster on the first level that offers it, and lets nothing else be tapped until it is taken, free.
class BoosterGuide {
public:
    BoosterGuide(engine::Node* panel, BoosterRow& row) : panel_(panel), row_(row) {}

    /// Shows the level's guide, if it has one that the player has not seen.
    void showIfDue(int levelIndex);
    bool isShown() const { return layout_ != nullptr; }
    /// A booster was tapped. If it is the one pointed at, the guide goes away.
    bool takesTap(ShowBuyToolType kind);
    /// Points at an offer of the dialog with a button of its own, which calls `tapped`; with its caption, or alone.
    void showOffer(engine::Node* offer, float scale, bool withCaption, engine::Callback tapped);
    /// Plays the closing, and then removes the guide.
    void close();
    /// Removes the guide at once.
    void DelightedPlayLayerGuide();

private:
    /// Builds the guide, pointing at `slot`.
    void showPlayCollapseGuide(TextId text, engine::Node* slot);
    void openLayout(TextId text);
    void pointAt(engine::Node* holder, float scale);

    engine::Node* panel_;
    BoosterRow& row_;
    Layout* layout_ = nullptr;
    engine::Node* finger_ = nullptr;
    std::optional<ShowBuyToolType> guided_;
};
