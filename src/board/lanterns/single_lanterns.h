#pragma once

#include "board/lanterns/blast.h"

/// The two looks of the red blast.
enum class RedBlast { flames, plain };

/// The red lantern: two rings. It leaves the end of the turn to `endRedBlast`.
void bubbleBlast(Board& board, Cell centre, RedBlast look = RedBlast::flames);
/// Waits for all that the red blasts have begun, and ends the turn.
void endRedBlast(Board& board);

/// The blue lantern: its row.
void bubbleHeapLantern(Board& board, Cell centre);

/// The green lantern: seven cells upward.
void CageGreenLantern(Board& board, Cell foot);
/// A green column's light and hits, `delay` from now.
Blast raiseGreenColumn(Board& board, Cell foot, const HitRule& rule, float delay);
/// Where the light of a green column stands.
engine::Vec2 columnLightOver(const Board& board, Cell foot);

/// One ring of the yellow lantern; without `hits` it only shows. The caller ends the turn.
void RollerskatingYellowLantern(Board& board, Cell centre, bool hits = true);
/// The yellow lantern's triple shot: a ring where each has landed.
void PickBubbleYellowLantern(Board& board);
/// Where the shot and its side shots have landed.
std::vector<Cell> tripleShotCells(const Board& board);
