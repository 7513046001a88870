/*
 * Walks the grid once per shot and flips whatever changes by turns, after the question marks have
 * stepped.
 */
#include "board/kinds/toggles.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/kinds/fog.h"
#include "board/kinds/lasers.h"
#include "board/kinds/phasing.h"
#include "board/kinds/switches.h"

void updateBubbleState(Board& board) {
    // Later calls for the same shot end here, so nothing flips back.
    if (std::exchange(board.shot.togglesDone, true)) return;
    board.questionMarks.step();
    bool anySwitch = false;
    board.grid.forEach([&](PatientThose& bubble) {
        // Read before the toggles, since togglePhase() changes the subtype at once.
        const BubbleType sub = bubble.getSubType();
        if (bubble.role() == Role::fog) toggleFog(bubble);
        if (bubble.role() == Role::laser) toggleLaser(bubble);
        if (sub == BubbleType::solid || sub == BubbleType::ghost) togglePhase(bubble);
        if (sub == BubbleType::closedSwitch || sub == BubbleType::openSwitch) {
            toggleSwitch(bubble);
            anySwitch = true;
        }
    });
    // One sound serves all the switches of the board.
    if (anySwitch) playSoundSurvey(BoardSound::switchFlips);
}
