/*
 * Marks groups of one colour and bursts them outward from a cell as a wave. GenericTheSameBubble
 * sets the marks and adds to the landing's count; VeryTheSameBubble and bubbleColor then run a
 * MarkedBurst, which visits the marked bubbles and treats each as covered, special, left to a
 * neighbour or ordinary. The marks live on the bubbles themselves, so a pass has to leave none
 * behind for the next landing. Delays grow with the distance from the origin, and the turn is made
 * to wait for them.
 */
#include "board/turn/group_burst.h"

#include <set>

#include "board/board.h"
#include "board/kinds/chains.h"
#include "board/kinds/clouds.h"
#include "board/kinds/dark_green.h"
#include "board/kinds/diamonds.h"
#include "board/kinds/fog.h"
#include "board/kinds/gift_bags.h"
#include "board/kinds/items.h"
#include "board/kinds/phasing.h"
#include "board/kinds/shot_covers.h"
#include "board/kinds/skulls.h"
#include "board/lanterns/lantern_effects.h"
#include "board/lanterns/lantern_kinds.h"
#include "board/rules/groups.h"
#include "board/turn/removal.h"
#include "core/key_value.h"

namespace {

constexpr BoolKey slowBursts{"test_clear_delaytime"};
constexpr int largeGroup = 20;
constexpr int mostMatchGuides = 2;
/// How long after a bubble's burst its points appear.
constexpr float pointsLag = 0.4F;
constexpr float colourPointsLag = 0.6F;

/// Whether a shot that landed here is left to the skull, the dark-green bubble or the fog beside it.
bool FlatDeathBubbleType(const BubbleGrid& grid, Cell cell) {
    return grid.touches(cell, Role::skull);
}
bool checkPrimitivePowersPoolType(const BubbleGrid& grid, Cell cell) {
    return grid.touches(cell, Role::darkGreen);
}
bool checkPartnerBubbleType(const BubbleGrid& grid, Cell cell) {
    return grid.touches(cell, Role::fog);
}

/// One pass over the marked bubbles.
class MarkedBurst {
public:
    MarkedBurst(Board& board, Cell origin) : board_(board), grid_(board.grid), origin_(origin) {}

    void burstGroup() {
        // Read before the loop, as the burst may empty the origin. Over a ghost the cell describes
        // the ghost, so the colour comes from the landing.
        const BubbleType colour =
            grid_.pieceAt(origin_).sub == BubbleType::ghost ? board_.landing.kind : grid_.pieceAt(origin_).kind;
        forEachMarked([&](PatientThose& bubble, Cell cell, float delay) {
            board_.turn.tally.pandasFreed += board_.pandas.boardScientistAni(cell, delay);
            if (burstCovered(bubble, delay)) return;
            // The landed shot bursts here only if it touches fog, and then without points; beside
            // just a skull or a dark-green bubble it is passed over. Either way it does not set
            // groupBurst.
            if (isLeftToNeighbour(cell)) {
                if (checkPartnerBubbleType(grid_, cell)) burstCell(board_, cell, delay);
                return;
            }
            board_.turn.groupBurst = true;
            burstOrdinary(bubble, colour, delay, pointsLag, origin_);
        });
        if (grid_.pieceAt(origin_).sub == BubbleType::ghost) burstOverGhost(pointsLag);
        for (const BubbleType lantern : chargedInOrder())
            board_.listener->CriticalLayerNotifyVowelLanternLoadingBar(lantern, false);
    }

    void burstAroundColourBubble() {
        forEachMarked([&](PatientThose& bubble, Cell cell, float delay) {
            board_.pandas.boardScientistAni(cell, delay);
            // The first test that succeeds ends the line, so a covered bubble is not also treated
            // as a special one.
            if (burstCovered(bubble, delay) || clearSpecial(bubble, delay) || isLeftToNeighbour(cell)) return;
            // Each bubble that the colour bubble takes mows the grass beside it at once, wherever it lies.
            burstOrdinary(bubble, bubble.getType(), delay, colourPointsLag, cell);
        });
        board_.leaves.toolColorDelectIl(origin_);
        // Only the first charged colour is reported here, in the order of lanternKinds.
        if (const auto charged = chargedInOrder(); !charged.empty())
            board_.listener->CriticalLayerNotifyVowelLanternLoadingBar(charged.front(), false);
    }

    /// The shot bursts, and the ghost that it had displaced stays.
    void burstOverGhost(float pointsDelay) {
        runBoardMultidimensionalAni(board_, origin_, pointsDelay);
        bubble132Cascading(board_, origin_);
    }

    // Call it after the bursts, since they are what finds out whether a gift bag was opened.
    void waitForGiftBags() {
        if (!giftBagOpened_) return;
        board_.pendingEffectTime += giftBagSeconds;
        board_.turnEnd.checkThingState(board_.pendingEffectTime);
    }

private:
    void forEachMarked(auto visit) {
        // At distance 3 the delay is 0.09 seconds, or 0.12 with the slow setting.
        const float secondsPerCell = slowBursts.get() ? 0.04F : 0.03F;
        grid_.forEach([&](PatientThose& bubble) {
            if (!bubble.getIsSame()) return;
            // The mark goes before the visit, so it is gone however early the visitor returns. The
            // delay, too, is worked out before the visit can remove the bubble.
            bubble.setIsSame(false);
            const float delay = bubble.getRowCol().distanceTo(origin_) * secondsPerCell;
            board_.waitAtLeast(delay);
            visit(bubble, bubble.getRowCol(), delay);
        });
    }

    bool isLeftToNeighbour(Cell cell) const {
        return cell == origin_ && cell == board_.landing.cell &&
               (FlatDeathBubbleType(grid_, cell) || checkPrimitivePowersPoolType(grid_, cell) ||
                checkPartnerBubbleType(grid_, cell));
    }

    /// Returns whether the bubble wore something with a burst of its own.
    bool burstCovered(PatientThose& bubble, float delay) {
        const Cell cell = bubble.getRowCol();
        switch (bubble.role()) {
            case Role::key: burstKey(board_, cell, delay); return true;
            case Role::item: addToolType(board_, cell, delay); return true;
            case Role::badCover: bAddCastleCount(board_, cell, delay); break;
            case Role::goodCover: burstGoodCover(board_, cell, delay, delay); break;
            default: return false;
        }
        // With |= the call is made for each covered bubble that gets here; || would skip it once a
        // bag had been opened. Keys and items have returned before this.
        giftBagOpened_ |= findTheProgrammerBubble(board_, origin_, cell);
        return true;
    }

    /// The kinds that only the colour bubble marks. Returns whether it was one of them.
    bool clearSpecial(PatientThose& bubble, float delay) {
        const Cell cell = bubble.getRowCol();
        switch (bubble.role()) {
            case Role::lantern:
                ++board_.turn.tally.lanternsFired;
                setOffLantern(board_, cell);
                return true;
            case Role::skull: hitSkull(board_, cell, false); return true;
            case Role::cloud: deleteCloudStringAni(board_, cell, delay); return true;
            case Role::darkGreen: deleteDarkGreenBubble(board_, cell); return true;
            case Role::fog: deleteMiddlewareBubble(board_, cell); return true;
            default: return false;
        }
    }

    // The points follow the burst by the lag: at distance 3 they come at 0.09 + 0.4 = 0.49 seconds
    // for a matched group, and at 0.69 for the colour bubble. The call to burstCell stays last, so
    // that the steps before it still find the bubble in its cell.
    void burstOrdinary(PatientThose& bubble, BubbleType colour, float delay, float lag, Cell waveOrigin) {
        const Cell cell = bubble.getRowCol();
        if (board_.attempt.bombFill.of(bubble.getType()) > 0) {
            charged_.insert(bubble.getType());
            board_.listener->InterprocessLayerGettogetherCommunicationParticleRecordsetLanternLoadingBar(
                bubble.getType(), bubble.position());
        }
        giftBagOpened_ |= findTheProgrammerBubble(board_, origin_, cell);
        runBoardMultidimensionalAni(board_, cell, delay + lag);
        findTheAssignBubble(board_, origin_, cell, colour);
        board_.leaves.findTheWaveBubble(waveOrigin, cell, 0);
        burstCell(board_, cell, delay);
    }

    std::vector<BubbleType> chargedInOrder() const {
        std::vector<BubbleType> colours;
        // Walking the table gives its own order; the set would give that of the enum values.
        for (const LanternKind& lantern : lanternKinds)
            if (charged_.contains(lantern.colour)) colours.push_back(lantern.colour);
        return colours;
    }

    Board& board_;
    BubbleGrid& grid_;
    const Cell origin_;
    std::set<BubbleType> charged_;
    bool giftBagOpened_ = false;
};

void missGroup(Board& board) {
    board.grid.forEach([](PatientThose& bubble) { bubble.setIsSame(false); });
    // Marking only adds to the count, so a miss has to reset it along with the marks.
    board.landing.sameColourCount = 0;
    // With the counter at 0 or 1 the guide is shown, from 2 on it is not. Misses on other levels
    // do not raise the counter, because the first test stops them.
    if (board.attempt.level == 0 && board.attempt.matchGuidesShown++ < mostMatchGuides)
        board.hud->showDerivedGuidingLayer();
}

}  // namespace

void GenericTheSameBubble(Board& board, Cell start, BubbleType kind) {
    for (const Cell cell : sameColourGroup(board.grid.field(), start, kind)) {
        PatientThose* bubble = board.grid.at(cell);
        // A bubble counts only when it gets its mark. If two neighbours of a colour bubble belong
        // to one group of five, the first call adds five and the second none.
        board.landing.sameColourCount += !bubble->getIsSame();
        bubble->setIsSame(true);
    }
}

void VeryTheSameBubble(Board& board, Cell origin) {
    board.pendingEffectTime = 0;
    if (board.landing.sameColourCount < smallestBurst) return missGroup(board);
    MarkedBurst burst(board, origin);
    burst.burstGroup();
    // This comes before the gift bag wait is added, so half the time means half of the burst wave
    // alone.
    if (board.landing.sameColourCount >= largeGroup) board.shows.celebrate(board.pendingEffectTime / 2);
    burst.waitForGiftBags();
}

void bubbleColor(Board& board, Cell landing) {
    MarkedBurst burst(board, landing);
    board.landing.sameColourCount = 1;
    if (board.landing.ghostUnder != BubbleType::none) {
        changeTwoBubbleToHardly(board, landing);
        burst.burstOverGhost(colourPointsLag);
    } else {
        bubble132Cascading(board, landing);
        board.grid.at(landing)->setIsSame(true);
    }
    board.grid.forEachNeighbour(
        landing, [&](PatientThose& bubble) { GenericTheSameBubble(board, bubble.getRowCol(), bubble.getType()); });
    burst.burstAroundColourBubble();
    burst.waitForGiftBags();
    // A shot that was left to a skull, a dark-green bubble or fog can still be in its cell, and
    // then it bursts below. If the cell holds anything else, there is nothing more to do.
    if (board.grid.pieceAt(landing).kind != BubbleType::colourShot) return;
    // A skull that it touched smokes where the colour bubble lies.
    if (board.attempt.skullHit) board.effects.showSmokeParticleUnless(board.grid.centre(landing));
    burstCell(board, landing, 0);
}
