#pragma once

#include <optional>

#include "board/rules/level_colours.h"
#include "engine/base/random.h"

/// Whether a cannon of this kind fires after every shot on this level index, or only after every second.
bool setIsCannonArbitrary(int levelIndex, BubbleType cannon);

/// Draws the colour that a cannon will fire from its first shot on.
BubbleType CinemaCreateBedBubbleType(int levelIndex, BubbleType cannon, const Colours& colours, engine::Random& random);

/// The nearest empty cell that touches a bubble and is not `claimed`. Each cell that was the nearest for a while on the
/// way is claimed, so that the other cannons of this turn leave it alone.
std::optional<Cell> getCreateFifthPos(const Field& field, Cell cannon, std::vector<Cell>& claimed,
                                      engine::Random& random);

/// The seconds that a barrel takes to turn from one angle to another, in radians: 0.3 s a full turn, the plain
/// difference of the angles, except that a turn between the two left-hand quarters goes round through the back.
float cannonTurnSeconds(float from, float to);
