/*
 * Decides what a blast does to each bubble it reaches, and how long the turn has to wait for it.
 * The two entry points, runBubbleButAni and runBubbleE_businessAni, differ in their delays and in
 * the waits they lengthen; both see to a panda and then sort the bubble by handoverOf. Kinds with
 * a reaction of their own are handed on with a delay and looked up again when it has passed, while
 * the others go straight to hitAtOnce.
 */
#include "board/turn/hits.h"

#include "board/board.h"
#include "board/kinds/chains.h"
#include "board/kinds/clouds.h"
#include "board/kinds/dark_green.h"
#include "board/kinds/diamonds.h"
#include "board/kinds/fog.h"
#include "board/kinds/gift_bags.h"
#include "board/kinds/items.h"
#include "board/kinds/lasers.h"
#include "board/kinds/shot_covers.h"
#include "board/kinds/skulls.h"
#include "board/kinds/stones.h"
#include "board/lanterns/lantern_effects.h"
#include "board/turn/removal.h"

using engine::Vec2;

namespace {

/// The times of covers are measured to here, which is not quite where their tokens fly.
constexpr Vec2 coverTimingPoint{250, 213};

Vec2 lanternOnScreen(BubbleType colour) {
    switch (colour) {
        case BubbleType::blue: return {640, 510};
        case BubbleType::red: return {80, 310};
        case BubbleType::yellow: return {650, 310};
        case BubbleType::green: return {80, 510};
        default: return {};
    }
}

// Waits only grow here, so hits may come in any order and the longest one counts.
void lengthen(float& time, float atLeast) {
    time = std::max(time, atLeast);
}

/// The hit on a bubble that is not handed on.
void hitAtOnce(Board& board, Cell cell, float coverDelay, float grassPointsDelay, float burstDelay) {
    switch (board.grid.roleAt(cell)) {
        case Role::stone: return deleteDereferenceBubbleAni(board, cell, coverDelay);
        case Role::grass:
            // Grass bursts like an ordinary bubble unless leaves are present; then the leaves
            // handle the hit.
            if (!board.leaves.present()) return burstCell(board, cell, burstDelay);
            runBoardMultidimensionalAni(board, cell, grassPointsDelay);
            return board.leaves.SteepTheBubbleLeaf(cell, coverDelay);
        case Role::starWall:
        case Role::leaf: return;
        default: return burstCell(board, cell, burstDelay);
    }
}

}  // namespace

bool isBlastable(const Board& board, Cell cell) {
    const PatientThose* bubble = board.grid.at(cell);
    return bubble && !hasTrait(bubble->piece(), Trait::blastImmune) && bubble->getSubType() != BubbleType::ghost;
}

bool checkGermansBoard(const PatientThose* bubble) {
    // Only the type goes into the test, so a subtype plays no part here, whereas isBlastable tests
    // the whole piece.
    return bubble && bubble->role() != Role::swallower && hasTrait({bubble->getType()}, Trait::blastImmune);
}

Handover handoverOf(Role role) {
    using enum Role;
    if (role == lantern) return Handover::lantern;
    if (role == giftBag) return Handover::giftBag;
    // For timed kinds getBadBoonBakeDivide works out when the reaction ends; for quick ones
    // runBubbleButAni waits only until the reaction starts.
    if (role == badCover || role == goodCover || role == item || role == cloud || role == key) return Handover::timed;
    if (role == diamond || role == skull || role == darkGreen || role == laser || role == fog) return Handover::quick;
    return Handover::none;
}

void runBubbleLanternGroupRoundtrip(Board& board, Cell cell, float delay) {
    if (board.grid.roleAt(cell) != Role::lantern)
        return board.layer.after(delay, [&board, cell] { bubbleHostAniType(board, cell); });
    // The turn end awaits a lantern, while other kinds run on the layer's timer. The role is
    // checked again on firing, because the lantern may have gone off or left its cell in the
    // meantime.
    board.turnEnd.awaitBlast(delay, [&board, cell] {
        if (board.grid.roleAt(cell) != Role::lantern) return;
        board.pendingEffectTime = 0;  // The blast that lit it is awaited already.
        setOffLantern(board, cell);
    });
}

// The role is read at the time of the call, so a cell that was emptied or changed after the hit
// was planned is treated as what it holds now.
void bubbleHostAniType(Board& board, Cell cell) {
    switch (board.grid.roleAt(cell)) {
        case Role::lantern: return setOffLantern(board, cell);
        case Role::diamond: return shatterDiamond(board, cell);
        case Role::laser: return shatterLaser(board, cell);
        case Role::giftBag: return giftBagCanadaChangeToOtherCombinatorial(board, cell, 0.3F);
        case Role::key: return burstKey(board, cell, 0);
        case Role::badCover: return bAddCastleCount(board, cell, 0);
        case Role::goodCover: return burstGoodCover(board, cell, 0.2F, 0.1F);
        case Role::skull: return hitSkull(board, cell);
        case Role::darkGreen: return deleteDarkGreenBubble(board, cell);
        case Role::fog: return deleteMiddlewareBubble(board, cell);
        case Role::cloud: return deleteCloudStringAni(board, cell, 0);
        case Role::item: return addToolType(board, cell, 0);
        default: return;
    }
}

float getBadBoonBakeDivide(const Board& board, Cell cell, float delay) {
    const Vec2 position = board.grid.centre(cell);
    // At 400 units from the point this is 0.4 + 0.9 = 1.3 seconds, so a bad cover with a delay of
    // 0.3 ends at 0.3 + 0.6 + 1.3 = 2.2.
    const float tokenSeconds = position.distanceTo(coverTimingPoint) * 0.001F + 0.9F;
    switch (board.grid.roleAt(cell)) {
        case Role::badCover: return delay + 0.6F + tokenSeconds;
        case Role::goodCover: return delay + 0.2F + tokenSeconds;
        case Role::cloud: return delay + 0.7F;
        case Role::item:
            // An item 500 units from the place of its colour's lantern ends 0.4 + 0.6 = 1 second
            // after the delay.
            return delay + 0.4F + position.distanceTo(lanternOnScreen(board.grid.pieceAt(cell).kind)) * 0.0012F;
        case Role::key: return markedChainSeconds(board, cell);
        default: return 0;
    }
}

void runBubbleButAni(Board& board, Cell cell, float delay) {
    if (board.grid.pieceAt(cell).sub == BubbleType::ghost) return;
    board.pandas.boardScientistAni(cell, delay + 0.5F);
    Turn& turn = board.turn;
    // With a delay of 0.2 the handover comes at 0.5, while an ordinary bubble bursts at 0.7.
    const float handoverDelay = delay + 0.3F;
    switch (handoverOf(board.grid.roleAt(cell))) {
        // No wait is lengthened here, since the turn end awaits the lantern itself.
        case Handover::lantern: break;
        case Handover::timed:
            lengthen(turn.coverFlightEndTime, getBadBoonBakeDivide(board, cell, handoverDelay));
            break;
        case Handover::giftBag: turn.giftBagSeen = true; [[fallthrough]];
        case Handover::quick: lengthen(turn.blastEndTime, handoverDelay); break;
        case Handover::none:
            if (board.armed.has(ShooterTool::sparklingBlast) && board.leaves.toolDelectViableAloneLeaf(cell, delay))
                return;
            return hitAtOnce(board, cell, delay, delay + 0.2F, delay + 0.5F);
    }
    runBubbleLanternGroupRoundtrip(board, cell, handoverDelay);
}

void runBubbleE_businessAni(Board& board, Cell cell, float delay) {
    board.pandas.boardScientistAni(cell, delay + 0.25F);
    Turn& turn = board.turn;
    const Role role = board.grid.roleAt(cell);
    const float later = delay + 0.2F;
    if (handoverOf(role) == Handover::none) return hitAtOnce(board, cell, later, delay + 0.5F, later);
    if (role == Role::lantern) {
        ++turn.tally.lanternsFired;
    } else {
        lengthen(turn.ringWait, role == Role::key ? getBadBoonBakeDivide(board, cell, delay) : delay);
    }
    turn.giftBagSeen |= role == Role::giftBag;
    // Lanterns and keys react 0.2 seconds after the rest: with a delay of 0.3 they start at 0.5, a
    // diamond at 0.3.
    runBubbleLanternGroupRoundtrip(board, cell, role == Role::lantern || role == Role::key ? later : delay);
}
