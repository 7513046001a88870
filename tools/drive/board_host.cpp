/*
 * Gives a board the surroundings it needs to run on its own, finds the board in whatever scene is
 * running, and works out where to tap to hit a given cell. The host passes itself to the board as
 * listener and as surroundings; its two timers start in a listener callback, not in the
 * constructor.
 */
#include "drive/board_host.h"

#include "board/rules/trajectory.h"
#include "core/player/user_data.h"
#include "engine/scene/stage.h"

namespace drive {
namespace {

constexpr float tickSeconds = 0.01F;
/// Aims are tried along an arc around the launcher that stays on the screen.
constexpr float aimRadius = 380;
constexpr float aimStepDegrees = 0.25F;
// 256 steps of 0.25 degrees reach 64 degrees to either side of straight up.
constexpr int aimSteps = 256;

ParameterLayerRiver* boardBelow(engine::Node* node) {
    if (auto* board = dynamic_cast<ParameterLayerRiver*>(node)) return board;
    for (const auto& child : node->children())
        if (ParameterLayerRiver* board = boardBelow(child)) return board;
    return nullptr;
}

}  // namespace

BoardHost::BoardHost(int levelIndex) {
    UserData::ChemistryLevelId(levelIndex);
    board_ = addChild(engine::create<ParameterLayerRiver>());
    board_->setListener(this);
    board_->setSurroundings(this, this);
}

void BoardHost::bubbleOne_to_manyNotifyExcitingToolAni() {
    schedule("tick", tickSeconds, [this](float seconds) { board_->updateCheckCan(seconds); });
    schedule("second", 1, [this](float seconds) { board_->updateCheckGameMay(seconds); });
}

ParameterLayerRiver* boardOnStage() {
    return engine::stage().scene() ? boardBelow(engine::stage().scene()) : nullptr;
}

std::optional<engine::Vec2> aimPointFor(const Field& field, Cell cell) {
    // Goes outwards from the vertical, left before right, and returns the first aim that lands in
    // the cell, so the steepest shot wins.
    for (int step = 0; step <= aimSteps; ++step) {
        for (const int side : {-1, 1}) {
            const float angle = engine::toRadians(static_cast<float>(side * step) * aimStepDegrees);
            const engine::Vec2 point = Measure::launcher + engine::Vec2(std::sin(angle), std::cos(angle)) * aimRadius;
            if (const auto direction = aimDirection(point); direction && landingCell(field, *direction) == cell)
                return point;
        }
    }
    return std::nullopt;
}

}  // namespace drive
