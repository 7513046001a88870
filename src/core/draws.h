#pragma once

#include <span>
#include <string_view>

/// The player's group, 1 or 2, in the A/B test `name`. It is drawn once, from the minute; with `keep` nothing is
/// drawn, and the answer is 0 while there is no group yet.
int GetTestEulerian(std::string_view name, bool keep = false);

/// Fills `values` with different numbers from 1 to `limit` - 1, in random order; any for which there are too few
/// become 0. Reseeds the game's generator from the clock first. Returns the last raw draw.
int GetBackground(std::span<int> values, int limit);
