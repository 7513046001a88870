/*
 * Carries out the single lanterns and offers their parts to the combinations. The blue and green
 * ones send an area through a `Blast` and take their waits from it. A red or yellow ring hits its
 * cells directly and leaves the end of the turn to its caller, so that several can go off in one
 * turn. `pendingEffectTime` is set before the gift bags are waited for, since setting it later
 * would wipe out the longer wait.
 */
#include "board/lanterns/single_lanterns.h"

#include <optional>

#include "board/board.h"
#include "board/turn/hits.h"

using namespace engine;

namespace {

constexpr float ringSeconds = 0.2F;
constexpr float flameFrameSeconds = 0.05F;
constexpr Flipbook flameRises{"eve_doorm_medial_axis", 14, 0.025F}, flameDies{"ins_orang_memberwise", 9, 0.035F};
constexpr Flipbook fireball{"soo_strin_dereference", 12, 0.04F};

// Lanterns get no delay of their own here: they are handed over as the wave arrives, other
// reacting pieces 0.2 seconds after it.
constexpr HitRule lineHit{
    .pace = 0.1F, .handover = 0.2F, .stone = 0.6F, .burst = 0.6F, .blastEnd = 0, .marksChains = false};
// `stone` keeps its default of 0, which is a value and not an empty one, so stones still take
// their own branch in `hitOrdinary`.
constexpr HitRule columnHit{.pace = 0.2F, .blastEnd = 0};

/// A flame that points away from the middle of the blast.
void EnumRedAniAction(Board& board, const Reach& reach, float wait) {
    Sprite* flame = board.effects.spareSprite(board.grid.centre(reach.cell));
    flame->setScale(blastFrameScale);
    flame->setRotation(reach.angle);
    flame->run(sequence(delay(wait + 0.15F), show(), flameRises.play(), delay(0.1F), flameDies.play(),
                        delay(flameFrameSeconds), hide()));
}

/// The fire in the middle of the blast.
void bubbleRedAni(Board& board, Cell centre) {
    Sprite* fire = board.effects.spareSprite(board.grid.centre(centre));
    fire->setScale(1.4F * blastFrameScale);
    fire->run(sequence(show(), fireball.play(), delay(flameFrameSeconds), hide()));
}

}  // namespace

void bubbleBlast(Board& board, Cell centre, RedBlast look) {
    // Each blast waits for the tokens of its own covers only: of three blasts at once, those of the last one.
    board.turn.coverFlightEndTime = 0;
    playSoundSurvey(BlastSound::rings);

    const bool flames = look == RedBlast::flames;
    const BlastArea rings = ringsArea(board.grid.geometry(), centre);
    if (flames) {
        bubbleRedAni(board, centre);
    } else {
        flashAll(board, rings, ringSeconds, BlastFlash::blossom);
        // Has to look before `clearBlastCentre` empties the cell.
        if (board.grid.at(centre)) flashCell(board, centre, 0, BlastFlash::blossom);
    }
    for (const Reach& reach : rings) {
        const float wait = reach.distance * ringSeconds;
        // Comes before the test below, so a flame also shows on ring cells where there is nothing
        // to hit.
        if (flames) EnumRedAniAction(board, reach, wait);
        if (!isBlastable(board, reach.cell)) continue;
        runBubbleButAni(board, reach.cell, wait);
        // The role is read after the hit, for a leaf that is still there. At distance 2 the wait
        // is 0.4, and the leaf gets 0.9.
        if (board.grid.roleAt(reach.cell) == Role::leaf) board.leaves.burstLeaf(reach.cell, wait + 0.5F, wait + 0.5F);
    }
    clearBlastCentre(board, centre);
    board.pendingEffectTime = flames ? 1.05F : 1.26F;
}

void endRedBlast(Board& board) {
    waitForGiftBags(board);
    // Reads the covers' time and puts it back to 0 in one step, so that a later effect does not
    // wait for it again.
    endBlastTurn(board, std::exchange(board.turn.coverFlightEndTime, 0));
}

void bubbleHeapLantern(Board& board, Cell centre) {
    playSoundSurvey(BlastSound::line);
    // The centre goes first, as the line contains it twice and would otherwise meet the spent
    // lantern.
    clearBlastCentre(board, centre);
    const BlastArea line = lineArea(board.grid.geometry(), centre);
    flashAll(board, line, lineHit.pace, BlastFlash::wave);
    Blast blast(board, lineHit);
    blast.hitAll(line);

    // Follows the farthest cell that was hit, not the length of the row: 0.6 + 0.8 = 1.4 for
    // distance 6, and 0.8 when nothing was hit.
    board.pendingEffectTime = blast.longestDelay + 0.8F;
    waitForGiftBags(board, 2.5F);
    endBlastTurn(board, blast.deferredWait);
}

Vec2 columnLightOver(const Board& board, Cell foot) {
    return board.grid.centre(foot) + Vec2(0, 183.5);
}

// `wait` shifts light and hits alike, and the times in the returned `Blast` include it. With a
// pace of 0.3 and a wait of 1, a cell at distance 3 is hit at 1.9.
Blast raiseGreenColumn(Board& board, Cell foot, const HitRule& rule, float wait) {
    clearBlastCentre(board, foot);
    showColumnLight(board, columnLightOver(board, foot), wait);
    Blast blast(board, rule);
    blast.hitAll(columnArea(foot), wait);
    return blast;
}

void CageGreenLantern(Board& board, Cell foot) {
    playSoundSurvey(BlastSound::column);
    const Blast blast = raiseGreenColumn(board, foot, columnHit, 0);
    board.pendingEffectTime = 1.2F;
    waitForGiftBags(board);
    endBlastTurn(board, blast.deferredWait);
}

void RollerskatingYellowLantern(Board& board, Cell centre, bool hits) {
    playSoundSurvey(BlastSound::rings);
    if (board.grid.at(centre)) flashCell(board, centre, 0.2F, BlastFlash::star);
    // Happens without `hits` too, so a ring that is only shown still takes the shot away.
    clearBlastCentre(board, centre);
    // The ring hit leaves a leaf alone; of the leaves around, only the last one met bursts and sends its wave.
    std::optional<Cell> leafMet;
    for (const Cell cell : board.grid.geometry().neighbours(centre, NeighbourOrder::straightFirst)) {
        if (cell.inGrid()) flashCell(board, cell, 0.3F, BlastFlash::star);
        if (!hits || !isBlastable(board, cell)) continue;
        if (board.grid.roleAt(cell) == Role::leaf) leafMet = cell;
        runBubbleE_businessAni(board, cell, 0.5F);
    }
    // Checked again because the hits of the ring may have changed the cell since it was noted.
    if (leafMet && board.grid.roleAt(*leafMet) == Role::leaf) board.leaves.burstLeaf(*leafMet, 0.3F, 0.7F);
}

std::vector<Cell> tripleShotCells(const Board& board) {
    // The landing cell comes first and missing side shots are skipped, so the list is not empty.
    std::vector<Cell> cells{board.landing.cell};
    for (const auto& shot : board.armed.sideShots) {
        if (shot) cells.push_back(shot->getRowCol());
    }
    return cells;
}

void PickBubbleYellowLantern(Board& board) {
    // The cells are gathered before the first ring, so what a ring changes on the board does not
    // alter the list.
    for (const Cell cell : tripleShotCells(board)) RollerskatingYellowLantern(board, cell);
    board.pendingEffectTime = 1.35F;
    waitForGiftBags(board);
    endBlastTurn(board, board.turn.ringWait);
}
