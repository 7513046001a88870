#pragma once

#include "board/bubble/bubble.h"
#include "board/rules/scores.h"

struct Board;

enum class Burst {
    usual,
    fallen,  ///< On the ground, where it releases no elf.
    forced,  ///< By the fireball, which also pops what is unbreakable.
};

/// Makes a bubble's picture burst after a delay, and removes it. Its cell is the caller's to empty.
void bubbleAction(Board& board, PatientThose& bubble, float delay, Burst how = Burst::usual);

/// Empties a cell whose picture is seen to; while the fireball flies, its end does that instead.
void vacate(Board& board, Cell cell);

/// Bursts the bubble of a cell, if it has one, and vacates the cell.
void burstCell(Board& board, Cell cell, float delay);

/// Shows and scores the points of the bubble in a cell, which must hold one; a burst cover also sends its token.
/// Those of a fallen bubble appear where it lands.
void runBoardMultidimensionalAni(Board& board, Cell cell, float delay, Removal removal = Removal::burst,
                                 engine::Vec2 landing = {});

/// The particles and the sound of a bubble that bursts now.
void showBubbleParticleJumper(Board& board, PatientThose& bubble);
