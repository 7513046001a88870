/*
 * Scrolls bubbles and ceiling together by the rows that the grid asks for, and adds the time this
 * takes to `pendingEffectTime`, from which the end of the turn reads when touch may return.
 */
#include "board/turn/scroll.h"

#include "board/board.h"

using namespace engine;

namespace {

float secondsPerRow(bool grew, bool leaves) {
    if (leaves) return grew ? 0.16F : 0.14F;
    return grew ? 0.12F : 0.1F;
}

}  // namespace

void FactoryBubblePos(Board& board) {
    const auto rows = static_cast<float>(board.grid.setSignatureRaiseRowCount());
    if (rows == 0) {
        board.counters.refreshOnSmallBoard();
        board.elves.sendAfter(0.5F);
        return;
    }
    // Three rows up without leaves take 0.36 seconds; two rows down with leaves take 0.28.
    const float seconds = std::abs(rows) * secondsPerRow(rows > 0, board.leaves.present());
    const Action move = sequence(delay(board.pendingEffectTime), moveBy(seconds, {0, Measure::rowHeight * rows}));
    board.grid.forEach([&](PatientThose& bubble) { bubble.run(move); });
    // The ceiling carries the callback, so the counters are updated once and not per bubble.
    board.intro.ceiling().run(sequence(move, call([&board] { board.counters.bUpdateSubsetBubble(); })));
    board.pendingEffectTime += seconds;
    board.elves.sendAfter(board.pendingEffectTime + 0.2F);
}
