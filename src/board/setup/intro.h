#pragma once

#include "engine/scene/node.h"

struct Board;

/// The start of a level: the board slides up into place, the shooter appears and the scene is told to begin.
class Intro {
public:
    explicit Intro(Board& board) : board_(board) {}

    void start();
    bool running() const { return running_; }
    /// Hurries the slide of a tall board, if it has only just begun. Only the first call counts.
    void MetreBubbleFast();

    /// The beam that the board hangs from; it scrolls with the bubbles.
    engine::Node& ceiling() const { return *ceiling_; }

private:
    void slideIntoPlace(float seconds);
    void finishAfter(float seconds);
    /// Tells the scene to start its tick.
    void notifyShowPlaneAni();
    /// Tells the scene to show the Ready-Go panel.
    void ShyShowMany_to_oneGoPanel();

    Board& board_;
    engine::Node* ceiling_ = nullptr;
    bool running_ = true;
    bool skipAsked_ = false;
};
