#pragma once

#include "board/rules/cell.h"

struct Board;

/// Fires the loaded lantern, or the combination of the loaded ones, where the shot has landed. The caller counts the
/// shot and unloads the shooter; the effect ends the turn.
void fireLoadedLanterns(Board& board, Cell landing);

/// Fires the lantern that lies in this cell. It ends the turn, together with the lanterns that it reaches.
void setOffLantern(Board& board, Cell cell);
