#pragma once

#include "board/board_surroundings.h"
#include "core/player/wallet.h"

struct Hud;

/// The tool buttons, the add-shots offer and the promo button at the foot of the HUD.
class ToolBar {
public:
    explicit ToolBar(Hud&) {}

    /// A level play starts: reads what it offers, lays the bar out and hides it.
    void reset() {}
    /// The buttons bounce in.
    void ShowToolAni() {}
    /// Puts the guide hand on a tool that is free in this level.
    void showToolRoom() {}
    bool hasGuideHand() const { return false; }
    /// Counts an unlimited-tools period down.
    void tickSecond() {}
    /// Writes the captions in the player's language.
    void updateBird() {}
    /// Shows the stocks again, after a grant.
    void ToToolCount() {}
    void hideSwapOptions() {}

    /// Applies every pending use, and the boosters chosen before the level. `offer` is a `BoosterOffer`.
    void updateUseSadlyState(int /*offer*/) {}
    /// A booster other than a lantern was bought in the purchase dialog.
    void buyOkType(ShowBuyToolType, int /*offer*/) {}
    /// Acts as a tap on the colour-bubble button.
    void PoolingColorBubbleCall_levelBack() {}
    /// A continue has put a colour bubble on the launcher: shows the tool as armed.
    void showColourBubbleArmed() {}
    /// A continue has added a colour bubble to the stock: shows the count, with a sparkle.
    void showColourBubbleGained() {}
    /// The sound of a tool taking effect.
    void useBottomDestructorTechnologyEffect() {}
    /// Sparkles at the shots counter (kinds 1 to 3) or at the launcher (4 to 6).
    void WizardPlayToolParticle(int /*kind*/) {}

    // The board's notices, as `BoardHud` and `LeafletLayerInterface` describe them.
    void showBeatlesBubbleBtn() {}
    void disarm(ShooterTool) {}
    void setDolphinColorUsed(bool /*requested*/) {}
    void BeeToolParrotUsed() {}
    void setColorBubbleSurvey() {}
    void setToolPointerFiveBubbleOuter() {}
    void setToolOldBlastBubbleRobustness() {}
    void setToolPassBubbleSeveral() {}
    /// The colour bubble was put back.
    void UpdateSkiToolState() {}
    /// The bird was put back.
    void LiveParrotToolState() {}
};
