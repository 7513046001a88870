#pragma once

#include "data/level.h"
#include "data/level_file.h"

/// The one level index that has a test variant, chosen by the stored key "juic_flush". The variant's table entry is the
/// live one; its settings file has a name of its own.
inline constexpr int levelWithTestVariant = 3;

/// The header and grid of a level index; an empty level for an index that the table lacks.
Level loadLevel(int index);

/// What the level's settings file says, its shots cut as they are played.
/// `testVariant` is the value of that key; it matters for that one level only.
LevelSettings loadLevelSettings(int index, bool testVariant = false);

/// From level index 30 on, more than 20 shots lose about a tenth.
int shotsAfterCut(int index, int shots);

/// Puts a level in the place of a built-in one for the rest of this run.
void replaceLevel(int index, LevelFile file);
