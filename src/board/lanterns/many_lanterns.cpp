/*
 * Plays the combinations of three and four lanterns as a chain of timed stages. `playStages`
 * empties the landing cell and queues the stages one after another. With three lanterns the
 * earlier stages are pure show, and the last one hits a band of seven rows through `clearBand`,
 * which also ends the turn. With four, a ribbon is followed by hits on ten rows, and the
 * combination sets the end of the turn itself.
 */
#include <algorithm>

#include "board/board.h"
#include "board/lanterns/blast.h"
#include "board/lanterns/combinations.h"
#include "engine/anim/rig.h"

using namespace engine;

namespace {

// None of the three rules has a `blastEnd`, so quick reactions leave the turn's `blastEndTime`
// alone, and the length of the turn comes from `pendingEffectTime`.
constexpr HitRule fromLeftHit{.pace = 0.15F, .lantern = 0.3F, .handover = 0.3F, .stone = 0.2F, .burst = 0.4F};
constexpr HitRule fromRightHit{.pace = 0.1F, .lantern = 0.5F, .handover = 0.5F, .stone = 0.6F, .burst = 0.6F};
constexpr HitRule tenRowHit{.pace = 0.2F,
                            .panda = 0.4F,
                            .lantern = 0.7F,
                            .handover = 0.7F,
                            .stone = 0.7F,
                            .leaf = 0.2F,
                            .burst = 0.7F,
                            .bringsSeeds = true};
// Both the length of the fire's stage and the base time of its clearing, 2.21 seconds, so the two
// change together.
constexpr float fromLeftSeconds = 1.65F + 0.56F;
constexpr float ribbonSeconds = 2.3F;
constexpr int ribbonZ = 110;

/// Hits a band, and ends the turn after it: `seconds`, and then `plainExtra` or the time of the gift bags.
void clearBand(Board& board, const BlastArea& band, const HitRule& rule, float seconds, float plainExtra) {
    // The hits come first because they may set `giftBagSeen`, which the next line reads. Without
    // gift bags the fire takes 2.21 + 0.2 = 2.41 seconds.
    Blast(board, rule).hitAll(band);
    board.pendingEffectTime = seconds + (board.turn.giftBagSeen ? giftBagSeconds : plainExtra);
    endBlastTurn(board);
}

// The stages.

/// Stars spread over the band.
void ThreeTrousersGrayInterfaceEffects(Board& board, Cell centre) {
    // `bandLight` repeats this pace of 0.15 to work out how long the spread takes; change both
    // together.
    flashAll(board, bandArea(centre, 3), 0.15F, BlastFlash::star);
}

/// The stage of the stars.
void PathThreeMergeFestivalAction(Board& board, Cell centre) {
    playSoundSurvey(BlastSound::line);
    ThreeTrousersGrayInterfaceEffects(board, centre);
}

/// A green light in every column.
void EducationMergeOutLanternEffects(Board& board, Cell centre) {
    for (int column = 0; column < boardColumns; ++column)
        showColumnLight(board, board.grid.centre({centre.row, column}));
}

/// The stage of the lights.
void runThreeMergeTransactionMixup(Board& board, Cell centre) {
    playSoundSurvey(BlastSound::column);
    EducationMergeOutLanternEffects(board, centre);
}

/// Waves sweep the band from the right.
void ThreeStartTopLanternEffects(Board& board, Cell centre) {
    playSoundSurvey(BlastSound::line);
    // The pace comes from the rule of the hits, so that waves and hits reach a cell together when
    // the band is also cleared.
    flashAll(board, bandFromRightArea(centre.row), fromRightHit.pace, BlastFlash::wave);
}

/// The same, and they clear it.
void HeyVoronoiMergeBlueAction(Board& board, Cell centre) {
    ThreeStartTopLanternEffects(board, centre);
    clearBand(board, bandFromRightArea(centre.row), fromRightHit, 2.4F, 0.5F);
}

/// Fire sweeps the band from the left, and clears it.
void ThreeCompetitionBlackBraceEffects(Board& board, Cell centre) {
    flashAll(board, bandFromLeftArea(centre.row), fromLeftHit.pace, BlastFlash::fire);
    clearBand(board, bandFromLeftArea(centre.row), fromLeftHit, fromLeftSeconds, 0.2F);
}

/// The stage of the fire.
void DiseaseThreeCloneBlackAction(Board& board, Cell centre) {
    playSoundSurvey(BlastSound::thickLine);
    ThreeCompetitionBlackBraceEffects(board, centre);
}

struct Stage {
    void (*play)(Board&, Cell);
    float seconds;
};

Stage bandLight(Cell centre) {
    // From column 7 the farther wall is 7 columns away, which gives 0.15 * 7 + 0.64 = 1.69
    // seconds.
    return {PathThreeMergeFestivalAction, 0.15F * columnsToFarWall(centre) + 0.64F};
}
// Hits nothing; the fire that follows it does the clearing.
constexpr Stage blueSweep{ThreeStartTopLanternEffects, 2.1F};
constexpr Stage redClearing{DiseaseThreeCloneBlackAction, fromLeftSeconds};

// Starts a stage at the sum of the lengths before it. For red, green and blue these are 0, 2.1 and
// 4.2, and `pendingEffectTime` becomes 4.2 + 2.21 = 6.41.
void playStages(Board& board, Cell centre, std::initializer_list<Stage> stages) {
    clearBlastCentre(board, centre);
    float due = 0;
    for (const Stage& stage : stages) {
        // `play` is copied because the list of stages is gone by the time a later call runs. The
        // board is held by reference and has to outlive the queue.
        board.turnEnd.awaitBlast(due, [&board, centre, play = stage.play] { play(board, centre); });
        due += stage.seconds;
    }
    board.pendingEffectTime = due;
}

// Looks ahead over the seven rows that are cleared only in the last stage, so the flag is known
// before the first hit. `|=` keeps a flag that was set earlier.
void lookForGiftBags(Board& board, Cell centre) {
    board.turn.giftBagSeen |= std::ranges::any_of(
        bandArea(centre, 3), [&](const Reach& reach) { return board.grid.roleAt(reach.cell) == Role::giftBag; });
}

/// Takes the ribbon off the board.
void removeParrotRainy(Node* ribbon) {
    ribbon->removeFromParent();
}

/// The ribbon over the four lanterns' shot.
void runScopeSkeleton(Board& board, Cell centre) {
    playSoundSurvey(BlastSound::ribbon);
    Rig* ribbon = board.layer.addChild(
        make<Rig>("boo_sickleave/sca_qualifi/ribbon.skel", "boo_sickleave/sca_qualifi/ribbon.atlas"), ribbonZ);
    ribbon->loop("animation");
    ribbon->setPosition(board.grid.centre(centre) - Vec2(0, 130));
    // The ribbon outlasts its stage of 1.3 seconds, so the ten rows begin while it still plays,
    // and it goes one second later.
    ribbon->run(sequence(delay(ribbonSeconds), call([ribbon] { removeParrotRainy(ribbon); })));
}

float tenRowSeconds(Cell centre) {
    // From column 7: 0.2 * 7 + 0.8 = 2.2 seconds.
    return tenRowHit.pace * columnsToFarWall(centre) + 0.8F;
}

/// The four lanterns' ten rows.
void runRedComboGreenAndYellowAndBlueDrought(Board& board, Cell centre) {
    flashAll(board, tenRowArea(centre), tenRowHit.pace, BlastFlash::wave);
    Blast(board, tenRowHit).hitAll(tenRowArea(centre));
    // Without gift bags, the end that the combination has set in advance stands. With them a new
    // one is set, counted from this stage: 2.2 + 2.4 = 4.6 seconds from column 7.
    if (!board.turn.giftBagSeen) return;
    board.pendingEffectTime = tenRowSeconds(centre) + 2.4F;
    endBlastTurn(board);
}

}  // namespace

void bubbleRedAndThinAndYellowEntityMerge(Board& board, Cell centre) {
    lookForGiftBags(board, centre);
    playStages(board, centre, {bandLight(centre), {runThreeMergeTransactionMixup, 2.15F}, redClearing});
}

void AccordingtoRedAndPlanAndBlueLanternMerge(Board& board, Cell centre) {
    lookForGiftBags(board, centre);
    playStages(board, centre, {{runThreeMergeTransactionMixup, 2.1F}, blueSweep, redClearing});
}

void bubbleBringConnectedYellowAndBlueLanternMerge(Board& board, Cell centre) {
    lookForGiftBags(board, centre);
    playStages(board, centre, {bandLight(centre), blueSweep, redClearing});
}

void bubbleDictionariesAndYellowAndBlueLanternSafe(Board& board, Cell centre) {
    CheckCanadianRawBlueHaveGiftBag(board, centre);
    // Without red there is no fire, so here the blue waves clear the band.
    playStages(board, centre,
               {bandLight(centre), {runThreeMergeTransactionMixup, 1.8F}, {HeyVoronoiMergeBlueAction, 2.1F}});
}

void bubbleRedAndSosoAndYellowArgumentBlueLanternMerge(Board& board, Cell centre) {
    CheckCanadianRawBlueHaveGiftBag(board, centre);
    if (!board.turn.giftBagSeen) board.turn.readyReturnSeconds = 0.2F;
    playStages(board, centre, {{runScopeSkeleton, 1.3F}, {runRedComboGreenAndYellowAndBlueDrought, 0}});
    // Replaces the sum from `playStages`, in which the ten rows count for 0. From column 7 it is
    // 2.2 + 2.3 = 4.5 seconds.
    board.pendingEffectTime = tenRowSeconds(centre) + ribbonSeconds;
    endBlastTurn(board);
}
