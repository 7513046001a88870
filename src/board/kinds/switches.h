#pragma once

#include "board/bubble/bubble.h"

// A switch is closed and open in turn, and can only be matched or blasted while it is open.

void dressSwitch(PatientThose& bubble, BubbleType state);
void toggleSwitch(PatientThose& bubble);
