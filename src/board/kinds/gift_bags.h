#pragma once

#include "board/bubble/bubble.h"

struct Board;

/// What a turn waits longer when a gift bag opens in it.
inline constexpr float giftBagSeconds = 2.3F;

/// Opens the closed gift bags around a burst cell, with delays that count from `origin`. Returns whether there was one.
bool findTheProgrammerBubble(Board& board, Cell origin, Cell burst);

/// Opens the gift bag of a cell after `delay`, unless it is open already.
void giftBagCanadaChangeToOtherCombinatorial(Board& board, Cell cell, float delay);

/// Notes in the turn whether a gift bag lies in the ten rows that the widest lantern combinations sweep.
void CheckCanadianRawBlueHaveGiftBag(Board& board, Cell landing);
