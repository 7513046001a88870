#pragma once

#include <vector>

#include "board/rules/field.h"

/// A shot bursts its group from this size on.
inline constexpr int smallestBurst = 3;

/// The matchable bubbles of one kind that are connected to `start`. A chain's key joins the group, but the group does
/// not spread through it.
std::vector<Cell> sameColourGroup(const Field& field, Cell start, BubbleType kind);

/// The bubbles that hang from the ceiling or from an anchor: a cloud that touches anything, or a floater that is
/// connected to anything but floaters.
CellTable<bool> heldCells(const Field& field);

/// The chain pieces that the key in this cell unlocks, itself among them.
std::vector<Cell> chainOfKey(const Field& field, Cell key);
