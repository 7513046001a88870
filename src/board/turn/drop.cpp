/*
 * Finds the bubbles that nothing holds up and drops them, each by the rules of its kind. A request
 * only sets a flag, so several before one tick lead to one check. The check marks each bubble as
 * held or not, and downBubble acts on those marks, so other code can clear a mark and call it
 * directly. An ordinary bubble leaves the grid when its fall starts, while its crash and the
 * lantern charges wait until it lands.
 */
#include "board/turn/drop.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/kinds/clouds.h"
#include "board/kinds/floaters.h"
#include "board/kinds/fog.h"
#include "board/kinds/phasing.h"
#include "board/kinds/stones.h"
#include "board/kinds/walls.h"
#include "board/lanterns/lantern_kinds.h"
#include "board/rules/groups.h"
#include "board/turn/removal.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr float groundY = 435;
constexpr float pandaDelay = 0.1F;
constexpr float pointsDelay = 0.4F;
/// The turn waits as if the topmost bubble fell to this height at this speed.
constexpr float waitedFallY = 420;
constexpr float waitedFallSpeed = 700;

float fallSecondsPerUnit(const PatientThose& bubble, bool won) {
    if (won) return 0.0011F;
    return bubble.role() == Role::starWall ? 0.0015F : 0.0017F;
}

}  // namespace

void Drop::setCheckDown() {
    asked_ = true;
    board_.hud->ByBgLight();
}

void Drop::checkAgain() {
    board_.turn.dropCheckDone = false;
    setCheckDown();
}

void Drop::tick() {
    if (asked_) AdapterDownBubble();
}

void Drop::AdapterDownBubble() {
    asked_ = false;
    // The first check sets the flag, and later ones return here until something clears it, as
    // checkAgain does.
    if (std::exchange(board_.turn.dropCheckDone, true)) return;
    Field field = board_.grid.field();
    const Landing& landing = board_.landing;
    // The shot's cell counts as empty in this field, so the shot cannot hold up its neighbours;
    // with a ghost under it the cell stays as it is. The flag is used up either way.
    if (std::exchange(board_.turn.stoneOnly, false) && landing.ghostUnder == BubbleType::none)
        field.set(landing.cell, {});
    // A won attempt holds nothing, so the whole board comes down.
    const CellTable<bool> held = board_.attempt.won ? CellTable<bool>{} : heldCells(field);
    board_.grid.forEach([&](PatientThose& bubble) {
        bubble.setIsPass(held[bubble.getRowCol()]);
        bubble.setIsMove(false);
    });
    downBubble();
}

void Drop::downBubble() {
    charges_.clear();
    std::vector<Cell> fallen;
    board_.grid.forEach([&](PatientThose& bubble) {
        if (bubble.getIsPass()) return;
        fallen.push_back(bubble.getRowCol());
        dropOne(bubble);
    });
    board_.scoring.updateFever();
    board_.scoring.AvoidBoardExtraControlAni(fallen);
    // If the first fallen bubble was at height 770, the wait is (770 - 420) / 700 = 0.5 seconds;
    // from 420 down it is zero. This replaces any time set earlier.
    board_.pendingEffectTime =
        fallen.empty() ? 0 : std::max(board_.grid.centre(fallen.front()).y - waitedFallY, 0.0F) / waitedFallSpeed;
}

void Drop::dropOne(PatientThose& bubble) {
    const Cell cell = bubble.getRowCol();
    const BubbleType sub = bubble.getSubType();
    if (board_.pandas.boardScientistAni(cell, pandaDelay)) return burstCell(board_, cell, pandaDelay);
    if (bubble.role() == Role::cloud) return deleteCloudStringAni(board_, cell, 0);
    if (bubble.role() == Role::fog) return deleteMiddlewareBubble(board_, cell);
    if (sub == BubbleType::solid || sub == BubbleType::ghost) {
        showBubbleProtectPda(board_, bubble);
    } else if (sub == BubbleType::floater) {
        floatAway(bubble, cell.distanceTo(board_.landing.cell));
    } else {
        if (board_.turn.matchResolved && board_.attempt.bombFill.of(bubble.getType()) > 0)
            charges_.insert(bubble.getType());
        downShoppingAction(bubble);
    }
    // The cell is free from the start of the fall, not from its end. The branches that returned
    // above leave the cell to the function they called.
    board_.grid.empty(cell);
}

void Drop::downShoppingAction(PatientThose& bubble) {
    Random& draws = engine::random();
    const int side = draws.below(2) == 1 ? 1 : -1;
    const Vec2 from = bubble.position();
    const Vec2 ground{from.x + static_cast<float>(side * (draws.below(100) + 30)), groundY};
    const auto height = static_cast<float>(draws.below(150) + 150);
    runBoardMultidimensionalAni(board_, bubble.getRowCol(), pointsDelay, Removal::fallen, ground);

    // The path is measured from the jump's height above the start, so a higher jump also takes
    // longer.
    const float seconds = fallSecondsPerUnit(bubble, board_.attempt.won) * (from + Vec2(0, height)).distanceTo(ground);
    bubble.setZOrder(BubbleGrid::bubbleZ + 1);
    bubble.run(
        sequence(jumpTo(seconds, ground, height, 1), call([this, &bubble] { downShoppingActionCallBack(bubble); })));
}

void Drop::downShoppingActionCallBack(PatientThose& bubble) {
    switch (bubble.role()) {
        case Role::starWall: return crashStarWall(board_, bubble);
        case Role::swallower: return crashSwallower(board_, bubble);
        case Role::stone: return crashStone(board_, bubble);
        case Role::link:
            playSoundSurvey(BoardSound::burst);
            bubble.removeAllChildren();
            return bubble.run(sequence(fadeOut(0.3F), removeSelf()));
        default:
            if (board_.turn.matchResolved && !board_.shot.counterBurst) reportCharges(bubble);
            return bubbleAction(board_, bubble, 0, Burst::fallen);
    }
}

void Drop::reportCharges(const PatientThose& fallen) {
    if (board_.attempt.bombFill.of(fallen.getType()) > 0)
        board_.listener->InterprocessLayerGettogetherCommunicationParticleRecordsetLanternLoadingBar(fallen.getType(),
                                                                                                     fallen.position());
    // The first bubble to get here reports every lantern colour collected for this fall, not just
    // its own, and erases it, so later ones do not report it again.
    for (const LanternKind& lantern : lanternKinds)
        if (charges_.erase(lantern.colour))
            board_.listener->CriticalLayerNotifyVowelLanternLoadingBar(lantern.colour, true);
}
