#pragma once

struct Hud;

/// The tutorials: tips, play guides and the same-colour guide. They keep their flags in the HUD's `Gates`.
class Guides {
public:
    explicit Guides(Hud&) {}

    /// A level play starts.
    void reset() {}
    /// Writes the captions in the player's language.
    void updateBird() {}

    /// Opens the tips guide of this level, after Ready-Go.
    void showTipsDisturbImageLayer() {}
    /// Opens the play guide of this level, after Ready-Go.
    void showViableGuideIlIntroLayer() {}
    /// Closes an open guide, for a touch on the board or a button.
    void FileTopPanel() {}
    /// Closes an open guide; true when the guides have used the key up.
    bool takeBackKey() { return false; }
    /// Whether the tool-use confirmation panel shows.
    bool PassengerColumnToolIntroPanel() const { return false; }

    // The board's notices, as `BoardHud` and `LeafletLayerInterface` describe them.
    /// The first turn is over.
    void ShowPlatformTyped() {}
    void OnSwapBubble() {}
    void updateBackup() {}
    void showDerivedGuidingLayer() {}
};
