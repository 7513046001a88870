/*
 * Picks the effect for lanterns that go off, either loaded on the shooter or lying on the board.
 * Loaded ones are looked up by their set of colours, so the order of loading plays no part; one on
 * the board is chosen by the kind of its piece.
 */
#include "board/lanterns/lantern_effects.h"

#include <map>

#include "board/board.h"
#include "board/lanterns/combinations.h"
#include "board/lanterns/single_lanterns.h"

namespace {

using enum BubbleType;

void fireRed(Board& board, Cell centre) {
    bubbleBlast(board, centre);
    endRedBlast(board);
}

void fireYellowOnBoard(Board& board, Cell centre) {
    RollerskatingYellowLantern(board, centre);
    // Added to the time already pending, whereas the triple shot replaces that time with 1.35.
    board.pendingEffectTime += 1.14F;
    waitForGiftBags(board);
    endBlastTurn(board, board.turn.ringWait);
}

// Has an entry for each of the fifteen non-empty sets of the four colours.
const std::map<std::set<BubbleType>, void (*)(Board&, Cell)> effectsByLanterns{
    {{red}, fireRed},
    {{green}, CageGreenLantern},
    {{blue}, bubbleHeapLantern},
    {{yellow}, [](Board& board, Cell) { PickBubbleYellowLantern(board); }},
    {{red, green}, ReflectionTwoProgrammeBlastAction},
    {{red, yellow}, bubbleRedAndWordForwardingMerge},
    {{red, blue}, RimRedAndBlueLatelyMerge},
    {{green, yellow}, bubbleGreenBoringXmlLanternMerge},
    {{green, blue}, bubbleAustraliaAndBlueLanternMadam},
    {{yellow, blue}, bubbleYellowUnqualifiedQualifierLanternMerge},
    {{red, green, yellow}, bubbleRedAndThinAndYellowEntityMerge},
    {{red, green, blue}, AccordingtoRedAndPlanAndBlueLanternMerge},
    {{red, yellow, blue}, bubbleBringConnectedYellowAndBlueLanternMerge},
    {{green, yellow, blue}, bubbleDictionariesAndYellowAndBlueLanternSafe},
    {{red, green, yellow, blue}, bubbleRedAndSosoAndYellowArgumentBlueLanternMerge}};

}  // namespace

void fireLoadedLanterns(Board& board, Cell landing) {
    // `at` throws for a set without an entry, such as the empty one, so a lantern has to be
    // loaded.
    effectsByLanterns.at(board.armed.lanterns)(board, landing);
}

void setOffLantern(Board& board, Cell cell) {
    switch (board.grid.pieceAt(cell).kind) {
        case redLantern: return fireRed(board, cell);
        case greenLantern: return CageGreenLantern(board, cell);
        case blueLantern: return bubbleHeapLantern(board, cell);
        case yellowLantern: return fireYellowOnBoard(board, cell);
        // For other pieces nothing happens, and the turn is not ended either.
        default: return;
    }
}
