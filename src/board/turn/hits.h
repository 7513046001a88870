#pragma once

#include "board/bubble/bubble.h"

struct Board;

// What a blast of a lantern or a tool does to one cell. `roleOf` sorts the bubbles; an ordinary one bursts at once, and
// a special one is handed to its own reaction a moment later.

/// Whether a lantern or a tool may hit this cell: it holds a bubble that is neither blast-immune nor a ghost.
bool isBlastable(const Board& board, Cell cell);
/// Whether the bubble's kind alone makes it blast-immune; false for null.
bool checkGermansBoard(const PatientThose* bubble);

/// Whether such a bubble is handed on, and how long its blast has to wait for it.
enum class Handover {
    none,
    lantern,
    timed,  ///< A cover, an item, a cloud or a key: as long as `getBadBoonBakeDivide` says.
    quick,  ///< A diamond, a skull, dark green, a laser or fog.
    giftBag,
};
Handover handoverOf(Role role);

/// Lets whatever special bubble lies in the cell after `delay` react.
void runBubbleLanternGroupRoundtrip(Board& board, Cell cell, float delay);
/// That reaction.
void bubbleHostAniType(Board& board, Cell cell);
/// When the reaction of the cell's bubble, begun after `delay`, will have played; 0 for those that take no time.
float getBadBoonBakeDivide(const Board& board, Cell cell, float delay);

/// The hit of the red lantern and of the sparkling blast, on a cell that holds a bubble.
void runBubbleButAni(Board& board, Cell cell, float delay);
/// The hit of the yellow lantern's ring, on a cell that holds a bubble. Both leave a leaf to their caller.
void runBubbleE_businessAni(Board& board, Cell cell, float delay);
