#pragma once

#include <vector>

#include "board/rules/field.h"

/// Plain colours, each once, in the order first met from the ceiling down. Never empty.
using Colours = std::vector<BubbleType>;

/// The colours that a level names outright; blue when it names none.
Colours coloursOfLevel(const Level& level);

/// The colours now on the board; red when there are none.
Colours coloursOnField(const Field& field);
