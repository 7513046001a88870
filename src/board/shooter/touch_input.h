#pragma once

#include "engine/scene/touch.h"

struct Board;

/// Turns touches into aiming, swaps and shots. Points are in the board's own frame.
class TouchInput {
public:
    TouchInput(Board& board, engine::TouchListener& listener) : board_(board), listener_(listener) {}

    /// Takes every touch.
    bool onTouchBegan(engine::Vec2 point);
    void onTouchMoved(engine::Vec2 point);
    void onTouchEnded(engine::Vec2 point);

    /// Does nothing while a turn is under way, whose end enables touch anyway.
    void setEnable();
    void setDisable();
    bool enabled() const { return listener_.enabled; }

private:
    bool gateOpen() const;
    bool inFireBand(engine::Vec2 point) const;
    void aimAt(engine::Vec2 point, engine::Vec2 direction);
    void stepAimTip(engine::Vec2 point);
    void swap();
    void fire(engine::Vec2 point, engine::Vec2 direction);

    Board& board_;
    engine::TouchListener& listener_;
    bool leftTipZoneTapped_ = false;
};
