/*
 * Carries the fireball through the board step by step, from ignite until end. Each step burns what
 * the ready bubble touches, marks the bubbles whose cells are to be emptied, and decides whether
 * the pass goes on. end stops the flight timer, empties the marked cells together and hands the
 * turn over. The pass also gathers the latest end of its effects, so that the turn's next check
 * waits for them.
 */
#include "board/shooter/fireball.h"

#include "board/board.h"
#include "board/kinds/chains.h"
#include "board/kinds/gift_bags.h"
#include "board/kinds/items.h"
#include "board/kinds/shot_covers.h"
#include "board/kinds/stones.h"
#include "board/rules/trajectory.h"
#include "board/turn/landing.h"
#include "board/turn/removal.h"

namespace {

/// The fireball goes no more than this many rows above the lowest.
constexpr int reach = 13;
constexpr float burnDelay = 0.05F;
constexpr float afterglowSeconds = 0.6F;
constexpr float burnFade = 0.3F;

}  // namespace

void Fireball::ignite() {
    pass_ = Pass{};
    board_.turn = {};
    board_.landing = {};
    board_.attempt.burstStreak = 0;
}

void Fireball::UnderstandCollideBoard1(bool bounced) {
    const BubbleGrid& grid = board_.grid;
    const engine::Vec2 position = board_.queue.ready().position();
    const int lowestRow = grid.getMaxRow();
    // A wall ends the pass only if something has burnt already; until then the fireball may bounce
    // on.
    bool stops = bounced && pass_->lastBurnt, seesMore = false, giftBagOpened = false;
    board_.pendingEffectTime = 0;

    for (Cell cell{lowestRow, 0}; cell.row >= 0; --cell.row) {
        for (cell.column = 0; cell.column < boardColumns; ++cell.column) {
            PatientThose* bubble = grid.at(cell);
            // Burnt bubbles are still in the grid, so their mark keeps later steps from burning
            // them twice.
            if (!bubble || bubble->getFireball() || bubble->getSubType() == BubbleType::ghost) continue;
            if (!inContact(position, grid.centre(cell))) continue;
            giftBagOpened |= burn(*bubble);
            pass_->lastBurnt = cell;
            pass_->effectsEnd = std::max(pass_->effectsEnd, board_.pendingEffectTime + burnDelay);
            seesMore = seesMore || anythingAhead(cell, lowestRow);
            // seesMore stays true once set and stops is never cleared, so the first bubble burnt
            // in a step settles this for the whole step.
            stops |= !seesMore;
        }
    }
    // With the lowest row at 20 the pass ends at the height of row 7; with the lowest row at 13 or
    // less it ends at row 0.
    if (stops || position.y >= grid.centre({std::max(lowestRow - reach, 0), 0}).y) end(giftBagOpened);
}

bool Fireball::burn(PatientThose& bubble) {
    const Cell cell = bubble.getRowCol();
    // Grass that leaves can mow stays in its cell; without leaves it burns like any other bubble.
    const bool mown = bubble.role() == Role::grass && board_.leaves.present();
    // Stones and mown grass go unmarked, so end does not empty their cells.
    bubble.setFireball(bubble.role() != Role::stone && !mown);
    board_.turn.tally.pandasFreed += board_.pandas.boardScientistAni(cell, burnDelay);
    // The roles listed here have effects of their own and return before groupBurst is set.
    switch (bubble.role()) {
        case Role::key: burstKey(board_, cell, burnDelay); return false;
        case Role::badCover: bAddCastleCount(board_, cell, burnDelay); return false;
        case Role::goodCover: burstGoodCover(board_, cell, burnDelay, burnDelay); return false;
        case Role::item: addToolType(board_, cell, burnDelay); return false;
        case Role::stone: deleteDereferenceBubbleAni(board_, cell, burnDelay); return false;
        default: break;
    }
    board_.turn.groupBurst = true;
    const bool giftBagOpened = findTheProgrammerBubble(board_, cell, cell);
    burnOrdinary(bubble);
    return giftBagOpened;
}

void Fireball::burnOrdinary(PatientThose& bubble) {
    const Cell cell = bubble.getRowCol();
    runBoardMultidimensionalAni(board_, cell, 0.45F);
    if (bubble.role() == Role::giftBag || board_.leaves.toolDelectViableAloneLeaf(cell, burnDelay)) return;
    bubbleAction(board_, bubble, burnDelay, Burst::forced);
}

bool Fireball::anythingAhead(Cell burnt, int lowestRow) const {
    const bool tall = lowestRow >= reach;
    // On a tall board the search starts two rows above the burnt cell and runs from its column to
    // the wall on its side. With the lowest row at 20 and a burnt cell in row 12, it covers rows
    // 10 to 7; from row 8 it covers just row 6. A start above row 0 lies outside the grid and
    // finds nothing.
    const int firstRow = tall ? burnt.row - 2 : burnt.row;
    const int lastRow = tall ? std::min(lowestRow - reach, firstRow) : 0;
    const int towardWall = burnt.column < boardColumns / 2 ? -1 : 1;
    for (int row = firstRow; row >= lastRow; --row)
        for (Cell cell{row, burnt.column}; cell.inGrid(); cell.column += towardWall)
            if (board_.grid.at(cell)) return true;
    return false;
}

void Fireball::end(bool giftBagOpened) {
    // flying() is false from here on, while the copy still supplies the last cell and the effect
    // time.
    const Pass pass = *std::exchange(pass_, std::nullopt);
    board_.flight.stop();
    if (pass.lastBurnt) BenefitTheBubble(board_, *pass.lastBurnt);
    board_.grid.forEach([this](PatientThose& bubble) {
        if (!bubble.getFireball()) return;
        bubble.setFireball(false);
        board_.grid.empty(bubble.getRowCol());
        // Whatever a burnt bag shows would otherwise stay on the board, outside the grid.
        if (bubble.role() == Role::giftBag || bubble.getGiftBag())
            bubble.run(engine::sequence(engine::fadeOut(burnFade), engine::removeSelf()));
    });
    board_.queue.ready().removeFromParent();
    board_.queue.restoreReadyBubble();
    board_.turnEnd.shotEnded();
    // Effects that end at 0.5 seconds, with no gift bag opened, put the check at 1.1.
    board_.turnEnd.checkThingState(pass.effectsEnd + (giftBagOpened ? giftBagSeconds : 0) + afterglowSeconds);
}
