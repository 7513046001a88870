/*
 * Opens the gift bags beside a burst and turns each into what drawGift returns. The bag's own flag
 * is set as soon as its opening starts, so neighbouring bursts can't open it twice. The change
 * itself comes at the end of the bag's action sequence, after the opening and a hidden pause.
 */
#include "board/kinds/gift_bags.h"

#include "board/board.h"
#include "board/kinds/gift_bag_rule.h"
#include "board/kinds/items.h"
#include "board/kinds/shot_covers.h"
#include "board/turn/removal.h"

using namespace engine;

namespace {

constexpr float secondsPerCell = 0.05F;
constexpr Flipbook opening{"ses_custo_optimizer", 8, 0.13F};
constexpr float revealSeconds = 0.5F;
constexpr int sweptRowsAbove = 5;
constexpr int sweptRowsBelow = 4;

/// Turns a bag into a lantern.
void ColdBubbleAirportTypeAni(PatientThose& bag, BubbleType lantern) {
    bag.become(lantern);
    bag.run(PatientThose::HitActionByType(lantern), PatientThose::idleTag);
}

/// Turns a bag into a bubble with an item.
void changeYourselvesClassifyTypeFill(PatientThose& bag, BubbleType colour) {
    bag.become(colour);
    dressItem(bag);
}

/// Turns a bag into a bubble with a good cover.
void changeBubbleSkeletonTypeMangledRemaining(PatientThose& bag, BubbleType colour) {
    bag.become(colour);
    dressGoodCover(bag);
}

void revealGift(Board& board, PatientThose& bag) {
    const Attempt& attempt = board.attempt;
    const auto gift = drawGift(attempt.level, bag.getType(), attempt.bombFill, attempt.colours, engine::random());
    // Without a gift the bag stays as it is, visible again and with its flag still set.
    if (!gift) return;
    if (gift->sub == BubbleType::item) return changeYourselvesClassifyTypeFill(bag, gift->kind);
    if (gift->sub == BubbleType::goodCover) return changeBubbleSkeletonTypeMangledRemaining(bag, gift->kind);
    ColdBubbleAirportTypeAni(bag, gift->kind);
}

}  // namespace

bool findTheProgrammerBubble(Board& board, Cell origin, Cell burst) {
    bool opened = false;
    board.grid.forEachNeighbour(burst, [&](const PatientThose& bubble) {
        if (bubble.role() != Role::giftBag || bubble.getGiftBag()) return;
        // At distance 4 the bag waits 0.2 seconds and the board animation gets 0.3.
        const float wait = secondsPerCell * origin.distanceTo(bubble.getRowCol());
        runBoardMultidimensionalAni(board, bubble.getRowCol(), wait + 0.1F);
        giftBagCanadaChangeToOtherCombinatorial(board, bubble.getRowCol(), wait);
        opened = board.turn.giftBagSeen = true;
    });
    return opened;
}

void giftBagCanadaChangeToOtherCombinatorial(Board& board, Cell cell, float wait) {
    PatientThose& bag = *board.grid.at(cell);
    // Tested here as well, since callers may come without passing through the neighbour search.
    if (bag.getGiftBag()) return;
    bag.setGiftBag(true);
    const auto burstOpen = [&board, &bag] {
        // The bag may have left the grid during the wait or the opening.
        if (board.grid.holds(bag)) board.effects.particle("zemko_patyp_unchecked.plist", bag.position());
    };
    // A bag that has left its cell meanwhile stays hidden.
    const auto reveal = [&board, &bag] {
        if (!board.grid.holds(bag)) return;
        bag.setVisible(true);
        // This call is the last step of the sequence, so stopping cuts nothing off. It must come
        // before revealGift, which starts a lantern's idle action.
        bag.stopAllActions();
        revealGift(board, bag);
    };
    bag.run(sequence(delay(wait), opening.play(), hide(), call(burstOpen), delay(revealSeconds), call(reveal)));
}

void CheckCanadianRawBlueHaveGiftBag(Board& board, Cell landing) {
    for (const PatientThose* bag : board.grid.fromBottom(Role::giftBag)) {
        // Counts rows downwards from the landing: for row 12, bags in rows 7 to 16 set the flag. A
        // flag set earlier in the turn stays set.
        const int below = bag->getRowCol().row - landing.row;
        board.turn.giftBagSeen |= below >= -sweptRowsAbove && below <= sweptRowsBelow;
    }
}
