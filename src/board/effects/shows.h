#pragma once

#include "board/effects/effects.h"
#include "core/text/ids.h"
#include "engine/anim/timeline.h"

/// A layout over the board, with its timeline.
struct Overlay {
    engine::Node* node = nullptr;
    engine::Timeline timeline;

    /// Loads it into `layer` and shows its first frame.
    static Overlay load(engine::Node& layer, ResourceId layout, engine::Vec2 position, int zOrder = 1000);
};

/// The larger set pieces of the board. They only decorate: none changes play.
class Shows {
public:
    Shows(engine::Node& layer, Effects& effects) : layer_(layer), effects_(effects) {}

    /// Ribbons and light for a large group, unless they are still showing.
    void celebrate(float delay);
    /// The flash in which a panda leaves its bubble.
    void showTargetEf(engine::Vec2 position, float delay);
    /// Bubbles that appear in the middle of the screen and fly to the shooter.
    void FloorAddBubbleEf();
    /// Bubbles that arrive from both sides.
    void BeatlesBubbleDropAni();

    void showFever(bool strong);
    void hideFever();

    /// The sparkles around a colour bubble on the launcher.
    void addSproutBubbleParticle();
    void hideColourSparkles();

    /// The layout of the sparkling blast.
    Overlay& getChurchBlastEffect();

private:
    /// The layout of arriving bubbles.
    Overlay& ReplyBubbleComeAniAni();
    Overlay& getFeverAni();
    /// Makes the two lasting systems of the colour bubble, hidden.
    void ThoseColorPlist();
    /// The sparkles behind added shots.
    void showRadianBubblePS();

    engine::Node& layer_;
    Effects& effects_;
    Overlay arrival_;
    Overlay fever_;
    Overlay blast_;
    std::vector<engine::Node*> colourSparkles_;
    bool celebrating_ = false;
};
