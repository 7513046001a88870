#pragma once

#include "data/bubble_type.h"
#include "level/hud/guides/play_guide.h"
#include "level/hud/guides/tips_guide.h"

/// The tutorials: tips, play guides and the same-colour guide. They keep their flags in the HUD's `Gates`.
class Guides {
public:
    explicit Guides(Hud& hud) : hud_(hud) {}

    /// Whether this level has a tip for the end of its first turn, which the player has not seen yet.
    static bool tipIsDue(int levelIndex);

    /// A level play starts.
    void reset();

    /// Opens the tips guide of this level, after Ready-Go.
    void showTipsDisturbImageLayer();
    /// Opens the play guide of this level, after Ready-Go.
    void showViableGuideIlIntroLayer();
    void showTipsInterviewLayer(ShowTipsGuideType tip) { getTipsGuideIf().open(tip); }

    /// Whether this level play has built its tips guide.
    bool hasTips() const { return static_cast<bool>(tips_); }
    /// Closes the tips guide at once.
    void closeTips();
    /// Closes an open guide, for a touch on the board or a button.
    void FileTopPanel();
    /// Closes an open guide; true when the guides have used the key up.
    bool takeBackKey();
    /// The lantern of this colour was tapped: its pointer goes, in the lessons that have one for it.
    void hideLanternPointer(BubbleType colour);
    /// The blue lantern's lesson is over.
    void hideBluePointer();
    /// The colour bubble's button was pressed.
    void endColourTip();

    // The board's notices, as `BoardHud` and `LeafletLayerInterface` describe them.
    /// The first turn is over.
    void ShowPlatformTyped();
    void OnSwapBubble();
    void updateBackup();
    void showDerivedGuidingLayer();

private:
    /// Builds it when first asked.
    TipsGuide& getTipsGuideIf();
    /// Closes the same-colour guide.
    void closeErrorGuidingSavepoint();

    Hud& hud_;
    engine::Weak<TipsGuide> tips_;
    engine::Weak<PlayGuide> playGuide_;
    engine::Weak<Layout> sameColour_;
};
