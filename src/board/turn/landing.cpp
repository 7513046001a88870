/*
 * Settles a shot on the board and lets its surroundings answer. `landShot` places the bubble and
 * has its colour group counted into `board.landing`; `checkBubbleCallType` later goes through the
 * neighbours and records in `board.turn` what reacted, which the resolution of the shot then
 * reads. `BenefitTheBubble` is purely visual: it moves pictures and leaves the cells as they are.
 */
#include "board/turn/landing.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/kinds/clouds.h"
#include "board/kinds/dark_green.h"
#include "board/kinds/dice.h"
#include "board/kinds/fog.h"
#include "board/kinds/glass.h"
#include "board/kinds/phasing.h"
#include "board/kinds/skulls.h"
#include "board/kinds/stones.h"
#include "board/lanterns/lantern_effects.h"
#include "board/rules/groups.h"
#include "board/turn/group_burst.h"
#include "board/turn/removal.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr int rippleCells = 4;
constexpr float rippleRadius = 244;
constexpr float clearingSeconds = 0.5F;

/// Whether a landing here sets something off.
bool Two_phaseSpecialBubble(const BubbleGrid& grid, Cell cell) {
    return std::ranges::any_of(grid.geometry().neighbours(cell),
                               [&](Cell other) { return hasTrait(grid.pieceAt(other), Trait::reactsToLanding); });
}

Action ripple(Vec2 fromOrigin) {
    const float distance = fromOrigin.length();
    // The push fades with distance: 60 units away it is 6.5 * 3 = 19.5 units long, and at 240,
    // just inside `rippleRadius`, it has shrunk to nothing.
    const Vec2 push = fromOrigin.normalized() * (7 - distance / 120) * (4 - distance / 60);
    // The second move undoes the first exactly, so the bubble comes to rest where it started.
    return sequence(moveBy(0.25F, push).eased(ease::quartOut),
                    moveBy(0.96666664F, -push).eased(ease::elasticOut(0.3F)));
}

/// Returns whether the reaction takes the shot with it.
bool react(Board& board, PatientThose& neighbour, bool diceTakeShotColour) {
    const Cell cell = neighbour.getRowCol();
    Turn& turn = board.turn;
    switch (neighbour.role()) {
        case Role::lantern:
            turn.lanternFired = true;
            ++turn.tally.lanternsFired;
            setOffLantern(board, cell);
            return false;
        // The cases that return true leave `landingReacted` alone: the caller bursts the shot, and
        // an emptied landing cell is enough to keep `hintAtNoMatch` quiet.
        case Role::swallower: return true;
        case Role::laser: return neighbour.getType() == BubbleType::armedLaser;
        case Role::skull: hitSkull(board, cell); return true;
        case Role::darkGreen: deleteDarkGreenBubble(board, cell); return true;
        case Role::leaf: board.leaves.burstLeaf(cell, 0, 0); return true;
        case Role::fog: deleteMiddlewareBubble(board, cell); break;
        case Role::cloud:
            // Assigned, not added: two clouds beside the shot give 0.5 seconds, not 1.
            board.pendingEffectTime = clearingSeconds;
            deleteCloudStringAni(board, cell, 0);
            break;
        case Role::stone:
            board.pendingEffectTime = clearingSeconds;
            deleteDereferenceBubbleAni(board, cell, 0);
            break;
        default:
            if (neighbour.getSubType() == BubbleType::dice) DecayBubbleDice(board, neighbour, diceTakeShotColour);
            return false;
    }
    // Reached by fog, clouds and stones, which leave the shot in place.
    turn.landingReacted = true;
    return false;
}

}  // namespace

void landShot(Board& board, PatientThose& shot, Cell cell) {
    // Must be read before `discard` below, which takes the ghost out of the cell.
    const BubbleType ghost =
        board.grid.pieceAt(cell).sub == BubbleType::ghost ? board.grid.pieceAt(cell).kind : BubbleType::none;
    // Replaces the whole record, so the group count of the previous landing is gone until
    // `GenericTheSameBubble` has run.
    board.landing = {.cell = cell, .kind = shot.getType(), .ghostUnder = ghost};
    board.grid.discard(cell);
    board.grid.put(cell, &shot);
    if (shot.getType() == BubbleType::colourShot || board.armed.lanternCount > 0)
        return playSoundSurvey(BoardSound::hit);

    GenericTheSameBubble(board, cell, shot.getType());
    const bool matches = board.landing.sameColourCount >= smallestBurst;
    const bool special = Two_phaseSpecialBubble(board.grid, cell);
    // Without a match or glass, a landing next to a reacting bubble plays neither sound here.
    if (matches || checkTheGlassWelcome(board, cell)) {
        playSoundSurvey(BoardSound::hit);
    } else if (!special) {
        playSoundSurvey(BoardSound::stick);
    }
    // A shot on a ghost's cell takes over the ghost's kind if it matches or sets something off.
    // `board.landing.kind` was stored earlier and keeps the shot's own colour.
    if (ghost != BubbleType::none && (matches || special)) {
        shot.setIsSame(false);
        shot.setType(ghost);
        dressPhasing(shot, BubbleType::ghost);
    }
}

void BenefitTheBubble(Board& board, Cell origin) {
    const BubbleGrid& grid = board.grid;
    // The move flag keeps a second ripple from starting at a bubble that is already marked.
    if (!grid.at(origin) || grid.at(origin)->getIsMove()) return;
    grid.at(origin)->setIsMove(true);
    // Scans a square of 9 by 9 cells; the distance test below rounds it to a circle. The origin is
    // left out, as its zero offset gives no direction to push in.
    for (int row = origin.row - rippleCells; row <= origin.row + rippleCells; ++row) {
        for (Cell cell{row, origin.column - rippleCells}; cell.column <= origin.column + rippleCells; ++cell.column) {
            const Vec2 offset = grid.centre(cell) - grid.centre(origin);
            if (grid.at(cell) && cell != origin && offset.length() < rippleRadius) grid.at(cell)->run(ripple(offset));
        }
    }
}

void checkBubbleCallType(Board& board, Cell landing) {
    // Drawn once per landing, so that all dice around the shot get the same answer.
    const bool diceTakeShotColour = engine::random().below(2) == 1;
    // Stays true until a neighbour other than a stone turns up, hence also when there is no
    // neighbour at all.
    board.turn.stoneOnly = true;
    board.grid.forEachNeighbour(landing, [&](PatientThose& neighbour) {
        if (neighbour.getSubType() != BubbleType::stone) board.turn.stoneOnly = false;
        // More than one neighbour may claim the shot. Once its cell is empty, `burstCell` returns
        // without doing anything.
        if (react(board, neighbour, diceTakeShotColour)) burstCell(board, landing, 0);
    });
}
