/*
 * Plays out three tools on the board: two blasts around a target cell, and the change of a whole
 * role into glass. Both blasts walk an area, skip what cannot be hit, ask for the points before
 * the hit and finish by ending the turn. One spreads outward with distance, while the other
 * strikes its whole area at once. The glass changes the type of a bubble immediately, but its
 * picture only when the wave arrives.
 */
#include "board/tools/tool_effects.h"

#include "board/board.h"
#include "board/lanterns/blast.h"
#include "board/turn/hits.h"
#include "board/turn/removal.h"

using namespace engine;

namespace {

constexpr Sound sweepSound{"zemko_pa_ins_heap", SoundKind::ogg}, sparkleSound{"zemko_pa_bat_shoulder", SoundKind::ogg};
constexpr int effectZ = 150;
constexpr HitRule stretchHit{.pace = 0.1F, .handover = 0.2F, .blastEnd = 0, .marksChains = false};

void showSweep(Board& board, Vec2 place) {
    playSoundSurvey(sweepSound);
    board.effects.sprite("bus_america.png", place, effectZ, 0.3F)
        ->run(sequence(scaleTo(0.3F, 1), fadeOut(1), removeSelf()));
    board.effects.particle("compile/zemko_pacha_nut.plist", place, effectZ, 1.2F);
    board.effects.particle("compile/zemko_patof_melon.plist", place, effectZ, 1.2F);
    board.effects.particle("compile/zemko_panon_nylon.plist", place, effectZ);
}

void showSparkle(Board& board, Vec2 place) {
    playSoundSurvey(sparkleSound);
    board.effects.particle("compile/zemko_pabir_nurse.plist", place + Vec2(3, -10), effectZ, 1.3F)->setDuration(0.5F);
    board.effects.particle("compile/zemko_pasil_cts.plist", place, effectZ);
    Overlay& flash = board.shows.getChurchBlastEffect();
    flash.node->setPosition(place);
    flash.timeline.play(0, 53);
}

/// Gives a bubble the picture of the glass that it has become.
void changeBoardTypeGlass(PatientThose& bubble) {
    bubble.removeAllChildren();
    bubble.addMarker();
    bubble.become(BubbleType::glass);
    bubble.setVisible(true);
}

}  // namespace

void ClassFiveBubble(Board& board, Cell target) {
    showSweep(board, board.grid.centre(target));
    Blast blast(board, stretchHit);
    for (const Reach& reach : stretchArea(target)) {
        if (!isBlastable(board, reach.cell)) continue;
        // A cell at distance 2 is hit after 0.2 seconds and shows its points at 0.8.
        const float wait = reach.distance * stretchHit.pace;
        runBoardMultidimensionalAni(board, reach.cell, wait + 0.6F, Removal::byTool);
        blast.hit(reach.cell, wait);
    }
    waitForGiftBags(board, 2.5F);
    // The later of the two waits counts, so that the turn does not end before a hit that is still
    // to come.
    endBlastTurn(board, std::max(blast.longestDelay, blast.deferredWait) + 0.3F);
}

void CheckinBlastBubble(Board& board, Cell target) {
    showSparkle(board, board.grid.centre(target));
    for (const Reach& reach : sparkleArea(board.grid.geometry(), target)) {
        // A ghost stays, but the sparkle scores it all the same.
        const bool ghost = board.grid.pieceAt(reach.cell).sub == BubbleType::ghost;
        if (!ghost && !isBlastable(board, reach.cell)) continue;
        runBoardMultidimensionalAni(board, reach.cell, 0.4F, Removal::byTool);
        // The hit itself turns a ghost away at once, so a ghost gets the points and nothing else.
        runBubbleButAni(board, reach.cell, 0.2F);
    }
    board.pendingEffectTime += 1.34F;
    waitForGiftBags(board);
    endBlastTurn(board);
}

void turnIntoGlass(Board& board, Role role) {
    // A second call for the same role finds it in the set and leaves the board alone.
    if (!board.armed.rolesGlazed.insert(role).second) return;
    board.armed.glassInPlay = true;
    constexpr Flipbook change = popFrames(0.06F);
    board.grid.forEach([&](PatientThose& bubble) {
        if (bubble.role() != role) return;
        // At distance 10 from the top left cell the wave arrives after half a second.
        const float wait = 0.05F * bubble.getRowCol().distanceTo({0, 0});
        const bool covered = role == Role::badCover;
        if (covered) bubble.hideChildAfter(number(BubbleType::badCover), wait);
        // It is harmless from now on, also to a shot that is quicker than the wave.
        bubble.setType(BubbleType::glass);
        bubble.setSubType(BubbleType::none);
        // A covered bubble stays in view while its cover goes; any other is hidden while the
        // flipbook plays. Once the flipbook's time is over, changeBoardTypeGlass makes either one
        // visible with its new picture.
        bubble.run(sequence(delay(wait), covered ? show() : hide(), delay(change.count * change.secondsPerFrame),
                            call([&bubble] { changeBoardTypeGlass(bubble); })));
        board.effects.bubbleAniParallel(board.grid.centre(bubble.getRowCol()) + (covered ? Vec2(-10, 2) : Vec2()), wait,
                                        change);
    });
}
