#pragma once

/// Whether the level index is one of the fifty that are marked as hard and pay more into the piggy bank.
bool isHardLevel(int levelIndex);
