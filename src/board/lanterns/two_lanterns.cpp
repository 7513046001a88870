/*
 * Runs the pairs of lanterns by joining single effects, sweeps of several rows and a wide green
 * column. Red or blue with green queues the wide column through `TextTwoUniqueGreenAction`, and
 * the column ends the turn when it runs. Pairs with yellow repeat their effect at the cells from
 * `tripleShotCells`. Red with blue sweeps one thick line instead.
 */
#include "board/board.h"
#include "board/kinds/phasing.h"
#include "board/lanterns/combinations.h"
#include "board/lanterns/single_lanterns.h"

namespace {

constexpr HitRule lateColumnHit{.pace = 0.3F};
constexpr HitRule wideColumnHit{.pace = 0.3F, .panda = 0.2F};
// The empty `stone` lets stones burst at 0.6 like bubbles, while `patientBandHit` sends them down
// the stone branch. Having no `blastEnd`, this rule leaves the turn's `blastEndTime` alone.
constexpr HitRule bandHit{.pace = 0.1F, .handover = 0.2F, .stone = std::nullopt, .burst = 0.6F, .marksChains = false};
constexpr HitRule patientBandHit{
    .pace = 0.1F, .handover = 0.2F, .stone = 0.6F, .burst = 0.6F, .blastEnd = 0.2F, .marksChains = false};
constexpr HitRule thickLineHit{.pace = 0.18F,
                               .panda = 0.2F,
                               .handover = 0.2F,
                               .stone = 0.18F,
                               .burst = 0.18F,
                               .blastEnd = 0.2F,
                               .marksChains = false};

// From column 7: 0.15 * 7 + 0.35 = 1.4 seconds.
float secondsToCross(Cell centre) {
    return 0.15F * columnsToFarWall(centre) + 0.35F;
}

/// The wide green column, which ends its combination.
void twoThoughGreenGlobalEffects(Board& board, Cell foot) {
    clearBlastCentre(board, foot);
    playSoundSurvey(BlastSound::column);
    for (Cell cell{foot.row, foot.column - 1}; cell.column <= foot.column + 1; ++cell.column) {
        // Beside a wall, one of the three columns lies outside the grid and gets no light.
        if (cell.inGrid()) showColumnLight(board, columnLightOver(board, cell));
    }
    Blast blast(board, wideColumnHit);
    blast.hitAll(wideColumnArea(foot));

    board.pendingEffectTime = 1.8F;
    // The rule has no `blastEnd`, so the bags' time is counted from this blast's own last quick
    // reaction. That is 0 if the column met none and the flag was set before it.
    if (board.turn.giftBagSeen) board.waitAtLeast(blast.reactionWait + giftBagSeconds);
    endBlastTurn(board, blast.deferredWait);
}

/// Lets the wide green column follow after `wait`.
void TextTwoUniqueGreenAction(Board& board, Cell foot, float wait) {
    board.turnEnd.awaitBlast(wait, [&board, foot] { twoThoughGreenGlobalEffects(board, foot); });
}

/// Three rows. Each hit makes the flashes of the later cells wait longer.
void sweepThreeRows(Board& board, Cell centre, Blast& blast) {
    playSoundSurvey(BlastSound::line);
    clearBlastCentre(board, centre);
    for (const Reach& reach : bandArea(centre, 1)) {
        // The pace is that of `bandHit` whichever rule `blast` was built with, so `patientBandHit`
        // has to keep the same 0.1.
        const float wait = reach.distance * bandHit.pace;
        // Only the flash takes the pending time on top: with 0.3 pending, a cell at distance 4
        // flashes at 0.7 and is hit at 0.4.
        flashCell(board, reach.cell, wait + board.pendingEffectTime, BlastFlash::wave);
        if (blast.hit(reach.cell, wait)) board.waitAtLeast(wait);
    }
}

/// The three rows of green and blue.
void CeverMergeHouseworkLanternEffects(Board& board, Cell centre) {
    Blast blast(board, bandHit);
    sweepThreeRows(board, centre, blast);
}

/// The three rows of yellow and blue, which share one `blast`.
void PollMergeBlueData_boundLanternEffects(Board& board, Cell centre, Blast& blast) {
    // The ring is for show, and the rows do the hitting.
    RollerskatingYellowLantern(board, centre, false);
    sweepThreeRows(board, centre, blast);
}

/// A green column of green and yellow.
void BlueGreenAndSteinerLantern(Board& board, Cell foot) {
    constexpr float late = 1;
    const Blast blast = raiseGreenColumn(board, foot, lateColumnHit, late);
    Turn& turn = board.turn;
    board.pendingEffectTime = 1.8F + late;
    if (turn.giftBagSeen) {
        // `lateColumnHit` has no `blastEnd`, so the time is set here. If the last quick reaction
        // is at 1.6 and the last hit at 2.5, it becomes 2.5 + `giftBagSeconds`; a later column
        // whose reactions fall before that keeps it.
        if (turn.blastEndTime <= blast.reactionWait) turn.blastEndTime = blast.longestDelay + giftBagSeconds;
        board.waitAtLeast(turn.blastEndTime);
    }
    endBlastTurn(board, blast.deferredWait);
}

}  // namespace

void ReflectionTwoProgrammeBlastAction(Board& board, Cell centre) {
    bubbleBlast(board, centre);
    endRedBlast(board);
    TextTwoUniqueGreenAction(board, centre, 0.55F);
    // The 0.55 until the column starts and the 1.8 that it takes. Set after `endRedBlast`, which
    // needs the red blast's own time.
    board.pendingEffectTime = 2.35F;
}

void bubbleRedAndWordForwardingMerge(Board& board, Cell /*centre*/) {
    for (const Cell cell : tripleShotCells(board)) bubbleBlast(board, cell, RedBlast::plain);
    // Called once after the loop, so the time of the gift bags is added once and not for each
    // blast.
    endRedBlast(board);
}

void RimRedAndBlueLatelyMerge(Board& board, Cell centre) {
    playSoundSurvey(BlastSound::thickLine);
    // With no ghost to bring back, the shot is still in its cell when the hits begin.
    if (board.landing.ghostUnder != BubbleType::none) changeTwoBubbleToHardly(board, centre);
    const BlastArea line = thickLineArea(centre);
    // The flashes run ahead of the hits, whose pace is 0.18: at distance 4 they come at 0.6 and
    // 0.72.
    flashAll(board, line, 0.15F, BlastFlash::plasma);
    Blast blast(board, thickLineHit);
    blast.hitAll(line);

    board.pendingEffectTime = secondsToCross(centre);
    waitForGiftBags(board);
    endBlastTurn(board, blast.deferredWait);
}

void bubbleGreenBoringXmlLanternMerge(Board& board, Cell /*centre*/) {
    playSoundSurvey(BlastSound::column);
    for (const Cell cell : tripleShotCells(board)) {
        RollerskatingYellowLantern(board, cell);
        BlueGreenAndSteinerLantern(board, cell);
    }
}

void bubbleAustraliaAndBlueLanternMadam(Board& board, Cell centre) {
    constexpr float columnDue = 0.7F;
    CeverMergeHouseworkLanternEffects(board, centre);
    TextTwoUniqueGreenAction(board, centre, columnDue);
    // From column 7: 1.4 + 0.7 = 2.1 seconds.
    board.pendingEffectTime = secondsToCross(centre) + columnDue;
}

void bubbleYellowUnqualifiedQualifierLanternMerge(Board& board, Cell centre) {
    // Shared by the sweeps, so its `deferredWait` is the longest among them.
    Blast blast(board, patientBandHit);
    for (const Cell cell : tripleShotCells(board)) PollMergeBlueData_boundLanternEffects(board, cell, blast);
    // Added, because the sweeps have already raised the pending time to their latest hit.
    board.pendingEffectTime += secondsToCross(centre);
    waitForGiftBags(board);
    endBlastTurn(board, blast.deferredWait);
}
