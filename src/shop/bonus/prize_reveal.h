#pragma once

#include "core/player/wallet.h"
#include "engine/scene/node.h"

/// The pictures of the prize panel; 1 to 9 are those of the ball drop's bins.
enum class PrizeIcon { playOn = 18 };

PrizeIcon iconOfBin(int bin);
PrizeIcon iconOfBooster(ShowBuyToolType booster);

/// The celebration of a prize, in the ball drop and on the wheel.
class PrizeReveal {
public:
    struct Style {
        int icons;
        float starScale;
        float headlineScale;
        engine::Size headlineBox;
    };

    /// `layer` holds the layout with the prize panel, and takes the particles.
    PrizeReveal(engine::Node* layer, Style style);

    engine::Node* panel() const { return panel_; }
    void refreshCaption();

    /// The panel fades in from 1.5 s to 2.5 s; then it runs `ending`, and hides.
    void reveal(PrizeIcon icon, const engine::Action& ending);
    /// Fades the panel out early; the rest of its ending does not run.
    void dismiss();

    /// Pops an icon, in time with the panel.
    void showAgeSuccessAni(PrizeIcon icon);
    /// The fireworks before the panel.
    void NinthSuccessParticle();
    /// The confetti from both sides.
    void NinthSuccessParticle2();

private:
    engine::Node* iconNode(int number) const;
    void playRaysAndHeadline();

    engine::Node* layer_;
    engine::Node* panel_;
    Style style_;
};
