#pragma once

#include <optional>

#include "board/board_layer.h"

namespace drive {

/// The least that a board needs around it to be played by touches: it ticks the board and keeps its score. Put it on
/// stage with `Driver::show`; derive from it to hear more.
class BoardHost : public engine::Layer, public LeafletLayerInterface, public BoardScene, public BoardHud {
public:
    /// Makes this the player's current level, and builds it.
    explicit BoardHost(int levelIndex);

    ParameterLayerRiver& board() const { return *board_; }
    int score() const { return score_; }
    /// The board waits for the player, or the level has ended.
    bool settled() const { return board_->isAccepting() || board_->isWon() || board_->isLost(); }

    void bubbleOne_to_manyNotifyExcitingToolAni() override;
    void bubbleFrenchmanNotifyMatrixScoreNum(int points, bool /*levelWon*/) override { score_ += points; }
    void bubbleMachineNotifyShowScoreMultipleShot(int points, float, engine::Vec2, bool, bool, int, bool) override {
        score_ += points;
    }

private:
    ParameterLayerRiver* board_;
    int score_ = 0;
};

/// The board of the running scene; null when it has none.
ParameterLayerRiver* boardOnStage();

/// A point to tap so that the shot lands in this cell, directly if it can be and else off a wall; nothing when no shot
/// does.
std::optional<engine::Vec2> aimPointFor(const Field& field, Cell cell);

}  // namespace drive
