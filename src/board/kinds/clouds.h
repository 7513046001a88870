#pragma once

#include "board/bubble/bubble.h"

struct Board;

/// Clears a cloud: its cell at once, its picture after `delay`.
void deleteCloudStringAni(Board& board, Cell cell, float delay);
