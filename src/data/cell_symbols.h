#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/level.h"

/// The cell that a word of a level file's grid stands for, if any.
std::optional<CellCodes> cellFromSymbol(std::string_view symbol);

/// The word for a cell; cells without a name are written as numbers, "code:colour:decoration".
std::string symbolOfCell(CellCodes cell);
