#pragma once

#include <filesystem>
#include <istream>

#include "levels/shelf.h"

namespace levels {

/// Draws the real boards of these levels side by side, whole, into a PNG.
void drawContactSheet(const Shelf& shelf, const std::vector<int>& indexes, const std::filesystem::path& file);

/// An SVG plot of the win rates in rows of "index, wins, plays", as the play command prints them.
std::string plotWinRates(std::istream& rows);

}  // namespace levels
