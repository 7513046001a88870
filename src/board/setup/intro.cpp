/*
 * Puts the whole board at a fixed starting height, slides bubbles and beam by one common distance,
 * and runs a timed chain that begins the play. The slide and the chain carry tags, so hurrying
 * replaces both instead of adding to them. start must come first, because it makes the beam from
 * which the other steps measure how far the board has come.
 */
#include "board/setup/intro.h"

#include "board/board.h"
#include "board/kinds/floaters.h"

using namespace engine;

namespace {

constexpr int slideTag = 100;
constexpr int chainTag = 101;
constexpr int ceilingZ = 2;
/// Where row 0 starts its slide, and how far the beam lies above the centres of that row.
constexpr float startY = 300;
constexpr float ceilingLift = 27;
constexpr float slideSecondsPerRow = 0.08F;
constexpr float hurriedSecondsPerRow = 0.03F;
constexpr float highestSkippableY = 100;

}  // namespace

void Intro::start() {
    const BubbleGrid& grid = board_.grid;
    const float ceilingX = grid.geometry().oddRowsShifted ? 344.5F : 376;
    ceiling_ = board_.effects.sprite("con_avoid_model.png", {ceilingX, startY + ceilingLift}, ceilingZ);
    grid.forEach([](PatientThose& bubble) {
        bubble.setY(startY - Measure::rowHeight * static_cast<float>(bubble.getRowCol().row));
    });

    // Ten rows slide for 0.8 seconds; the chain begins at 1.0, when the slide is over, and the
    // pending effect time is 1.2.
    const auto rows = static_cast<float>(grid.rowsInUse());
    slideIntoPlace(rows * slideSecondsPerRow);
    finishAfter((rows - 5) * 0.1F + 0.5F);
    board_.pendingEffectTime = rows * 0.1F + 0.2F;
}

void Intro::MetreBubbleFast() {
    const BubbleGrid& grid = board_.grid;
    // The flag is set before the other tests, so a call that is turned down uses up the one chance
    // as well.
    if (std::exchange(skipAsked_, true) || grid.rowsInUse() <= BubbleGrid::minimumRows()) return;
    const auto rows = static_cast<float>(grid.rowsInUse());
    const float topRowY = ceiling_->position().y - ceilingLift;
    if (topRowY - Measure::rowHeight * (rows - 1) > highestSkippableY) return;

    const float goal = grid.geometry().ceilingLine();
    // The time shrinks with the distance left: 12 rows with half of the way to go take 0.5 * 12 *
    // 0.03 = 0.18 seconds.
    const float seconds = (goal - topRowY) / (goal - startY) * rows * hurriedSecondsPerRow;
    slideIntoPlace(seconds);
    finishAfter(seconds + 0.1F);
}

void Intro::slideIntoPlace(float seconds) {
    const Action slide =
        moveBy(seconds, {0, board_.grid.geometry().ceilingLine() + ceilingLift - ceiling_->position().y});
    const auto start = [&](Node& node) {
        node.stopActions(slideTag);
        node.run(slide, slideTag);
    };
    board_.grid.forEach(start);
    start(*ceiling_);
}

// The intro still counts as running for 1.2 seconds after the given time, the sum of the two later
// delays.
void Intro::finishAfter(float seconds) {
    const auto begin = [this] {
        showArrayLanternParticle(board_);
        board_.leaves.NinetyLeafBubble();
        notifyShowPlaneAni();
        ShyShowMany_to_oneGoPanel();
        board_.queue.ShowPrintBubble();
    };
    board_.layer.stopActions(chainTag);
    board_.layer.run(sequence(delay(seconds), call([this] { board_.queue.notifyCowPandaAni(); }), delay(0.5F),
                              call(begin), delay(0.7F), call([this] { running_ = false; })),
                     chainTag);
}

void Intro::notifyShowPlaneAni() {
    board_.listener->bubbleOne_to_manyNotifyExcitingToolAni();
}

void Intro::ShyShowMany_to_oneGoPanel() {
    board_.listener->bubbleLayerTwiceGuiReadyGoPanel();
}
