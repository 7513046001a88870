/*
 * Frees a cloud's cell at once, while its picture stays until the wait is over and a puff replaces
 * it.
 */
#include "board/kinds/clouds.h"

#include "board/board.h"

using namespace engine;

namespace {

constexpr Flipbook puff{"StationaryPopEffect_Atlas", 7, 0.1F};

}  // namespace

void deleteCloudStringAni(Board& board, Cell cell, float wait) {
    // Must come before the cell is emptied, as the picture is found through it.
    board.grid.at(cell)->run(sequence(delay(wait), removeSelf()));
    board.grid.empty(cell);
    board.effects.hiddenSprite(PatientThose::blankFrame, board.grid.centre(cell), 10)
        ->run(sequence(delay(wait), show(), puff.play(), removeSelf()));
}
