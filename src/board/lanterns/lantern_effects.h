#pragma once

#include "board/rules/cell.h"

struct Board;

/// Fires the loaded lantern, or the combination of the loaded ones, where the shot has landed. The caller counts the
/// shot and unloads the shooter; for four lanterns it also ends the turn, which is otherwise the effect's to do.
void fireLoadedLanterns(Board& board, Cell landing);

/// Fires the lantern that lies in this cell. It, or a lantern that it reaches, ends the turn.
void setOffLantern(Board& board, Cell cell);
