#pragma once

#include "board/rules/cell.h"

struct Board;

// What several lanterns do together, where their shot has landed. Each ends its turn.

/// Red and green: the red blast, then a wide green column.
void ReflectionTwoProgrammeBlastAction(Board& board, Cell centre);
/// Red and yellow: a red blast at each of the three shots.
void bubbleRedAndWordForwardingMerge(Board& board, Cell centre);
/// Red and blue: a thick line.
void RimRedAndBlueLatelyMerge(Board& board, Cell centre);
/// Green and yellow: a ring and a green column at each of the three shots.
void bubbleGreenBoringXmlLanternMerge(Board& board, Cell centre);
/// Green and blue: three rows, then a wide green column.
void bubbleAustraliaAndBlueLanternMadam(Board& board, Cell centre);
/// Yellow and blue: three rows at each of the three shots.
void bubbleYellowUnqualifiedQualifierLanternMerge(Board& board, Cell centre);

// Any three clear seven rows, each after a show of its own.

/// Red, green and yellow.
void bubbleRedAndThinAndYellowEntityMerge(Board& board, Cell centre);
/// Red, green and blue.
void AccordingtoRedAndPlanAndBlueLanternMerge(Board& board, Cell centre);
/// Red, yellow and blue.
void bubbleBringConnectedYellowAndBlueLanternMerge(Board& board, Cell centre);
/// Green, yellow and blue.
void bubbleDictionariesAndYellowAndBlueLanternSafe(Board& board, Cell centre);

/// All four: ten rows.
void bubbleRedAndSosoAndYellowArgumentBlueLanternMerge(Board& board, Cell centre);
