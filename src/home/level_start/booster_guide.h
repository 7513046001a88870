#pragma once

#include <optional>

#include "core/player/wallet.h"
#include "core/ui/layout.h"

class BoosterRow;

/// Introduces a booster on the first level that offers it, and lets nothing else be tapped until it is taken, free.
class BoosterGuide {
public:
    /// The finger stands in `dialog`, and the rest in `panel`.
    BoosterGuide(engine::Node* dialog, engine::Node* panel, BoosterRow& row)
        : dialog_(dialog), panel_(panel), row_(row) {}

    /// Shows the level's guide, if it has one that the player has not seen.
    void showIfDue(int levelIndex);
    bool isShown() const { return layout_ != nullptr; }
    /// A booster was tapped. If it is the one pointed at, the guide goes away.
    bool takesTap(ShowBuyToolType kind);
    /// Points at an offer of the dialog with a button of its own, which calls `tapped`; with its caption, or alone.
    void showOffer(engine::Node* offer, engine::Vec2 finger, float scale, bool withCaption, engine::Callback tapped);
    /// Plays the closing, and then removes the guide.
    void close();
    /// Removes the guide at once.
    void DelightedPlayLayerGuide();

private:
    /// Builds the guide, with the finger at that place of the dialog.
    void showPlayCollapseGuide(TextId text, engine::Vec2 finger);
    void openLayout(TextId text);
    void pointAt(engine::Vec2 place, float scale);

    engine::Node* dialog_;
    engine::Node* panel_;
    BoosterRow& row_;
    Layout* layout_ = nullptr;
    engine::Node* finger_ = nullptr;
    std::optional<ShowBuyToolType> guided_;
};
