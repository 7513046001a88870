/*
 * Strikes a few of the lowest bubbles with lightning, without a shot. What already hangs free is
 * dropped first, which also marks the rest as held. Each chosen bubble is then either hit through
 * a blast or loses that mark, and a second fall brings the unmarked ones down. The storm on screen
 * runs on its own timers and holds the turn open until it is over.
 */
#include "board/board.h"
#include "board/lanterns/blast.h"
#include "board/tools/tool_effects.h"
#include "board/turn/hits.h"
#include "board/turn/removal.h"
#include "core/draws.h"
#include "core/screen.h"

using namespace engine;

namespace {

constexpr ResourceId lightningLayout{1716};
constexpr Sound thunder{"zemko_pa_pic_rollerskating", SoundKind::ogg};
constexpr int rowsStruck = 13, mostTargets = 8;
constexpr float showSeconds = 2;
constexpr int struckZ = 100, flashZ = 1011;
constexpr HitRule strikeHit{.pace = 0};

// One spark of the storm, timed at 60 frames a second: frame 92 comes 1.53 seconds in, inside the
// two that the storm lasts.
struct Flash {
    int frame;
    Vec2 position;
    float scale = 1.8F;
};
constexpr Flash flashes[] = {{0, {186.31, 517.34}},  {20, {630.78, 323.37}}, {27, {272.83, 359.92}},
                             {44, {515.58, 505.09}}, {52, {135.46, 433.02}}, {68, {748.39, 378.7}},
                             {72, {450.23, 326.63}}, {92, {533.38, 525}},    {95, {337.24, 382.01}, 2}};

/// The sparks where one bolt ends.
void showLightningLink(Board& board, const Flash& flash) {
    const Vec2 place = flash.position + Vec2(0, 150);
    board.effects.particle("compile/zemko_paadd_app.plist", place, flashZ, flash.scale);
    board.effects.particle("compile/zemko_paher_activity.plist", place, flashZ, 1.3F);
}

/// The picture of the bolts.
Overlay getLightningOle(Board& board) {
    return Overlay::load(board.layer, lightningLayout, {0, 150 + getPosYT()});
}

/// The storm, during which the board takes no touches.
void showContextEf(Board& board) {
    playSoundSurvey(thunder);
    Overlay bolts = getLightningOle(board);
    bolts.timeline.play(0, 120);
    bolts.node->run(sequence(delay(showSeconds), removeSelf()));
    for (const Flash& flash : flashes) {
        // The callback uses its reference after the loop has ended, which works because the table
        // is static.
        board.layer.after(static_cast<float>(flash.frame) / 60, [&board, &flash] { showLightningLink(board, flash); });
    }
    board.turnEnd.hold(TurnEnd::Hold::effect);
    board.layer.after(showSeconds, [&board] { board.turnEnd.release(TurnEnd::Hold::effect); });
}

std::vector<Cell> chooseTargets(const Board& board) {
    constexpr std::array spared{Role::starWall, Role::skull, Role::darkGreen, Role::giftBag, Role::badCover};
    // With a last row of 20 this gives 8, so rows 8 to 20 count; on a short board it is negative
    // and lets every row in.
    const int firstRow = board.grid.getMaxRow() + 1 - rowsStruck;
    std::vector<Cell> candidates;
    board.grid.forEach([&](const PatientThose& bubble) {
        const Cell cell = bubble.getRowCol();
        if (cell.row >= firstRow && isBlastable(board, cell) && std::ranges::count(spared, bubble.role()) == 0) {
            candidates.push_back(cell);
        }
    });
    const int count = static_cast<int>(candidates.size());
    std::vector<int> draws(std::min(count, mostTargets));
    GetBackground(draws, count + 1);
    std::vector<Cell> targets;
    // Draws count from 1: of five candidates, 1 to 5 pick indices 0 to 4.
    for (const int drawn : draws) targets.push_back(candidates[drawn - 1]);
    return targets;
}

void strike(Board& board, Blast& blast, Cell cell) {
    PatientThose* bubble = board.grid.at(cell);
    if (!bubble) return;
    bubble->setZOrder(struckZ);
    const Role role = bubble->role();
    const bool reacts =
        handoverOf(role) != Handover::none || role == Role::stone || role == Role::leaf || role == Role::grass;
    if (reacts || bubble->getSubType() == BubbleType::panda) {
        blast.hit(cell, 0);
    } else {
        // Clearing the held mark is enough, as the later downBubble drops whatever lacks it.
        bubble->setIsPass(false);
    }
}

}  // namespace

void strikeLightning(Board& board) {
    board.turnEnd.beginResolution();
    board.drop.AdapterDownBubble();
    Blast blast(board, strikeHit);
    for (const Cell cell : chooseTargets(board)) strike(board, blast, cell);
    showContextEf(board);
    board.drop.downBubble();
    // The strike can leave other bubbles without support, so another drop check must be allowed to
    // run.
    board.turn.dropCheckDone = false;

    // This has to follow downBubble, which overwrites the time with that of its own fall.
    board.pendingEffectTime = 1;
    waitForGiftBags(board);
    endBlastTurn(board, blast.deferredWait);
}
