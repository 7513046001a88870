#pragma once

#include "core/ui/layout.h"
#include "engine/scene/layer.h"
#include "engine/ui/radial_progress.h"

/// What stands beside the continue dialog's buy button.
enum class SecondChoice { video, wheel, giveUp };

/// What the continue dialog has to show.
struct ContinueOffer {
    bool skullHit = false;
    int step = 0;
    int shots = 0;
    int pandasMissing = 0;
};

/// The look of the continue dialog. It takes every touch from `open` until `hide`.
class ContinuePanel : public engine::Layer {
public:
    struct Actions {
        engine::Callback buy, watch, spin, giveUp, openStore;
    };

    explicit ContinuePanel(const Actions& actions);

    void open(const ContinueOffer& offer);
    void offerSecond(SecondChoice choice);
    /// Shows the wait for the wheel's next free spin; none at 0.
    void showFreeSpinClock(int seconds);
    void showCoins();
    /// The last panda or two beg the player to go on.
    void plead(int pandasMissing);
    /// Plays the closing from that frame on.
    void playClosing(int firstFrame);
    void hide();

private:
    void writeCaptions();
    void showOffer(const ContinueOffer& offer);
    /// The close button comes only when a ring has filled.
    void startTimer();

    engine::Node* shade_;
    engine::TouchListener* shield_;
    Layout* layout_;
    engine::RadialProgress* ring_ = nullptr;
};
