#pragma once

#include "engine/base/geometry.h"

constexpr engine::Size designFrame(bool tall) {
    return {720, tall ? 1440 : 1280};
}

/// Stores the screen mode: 1 for the tall frame of 720 x 1440, 0 for 720 x 1280.
void setDraw_9(int mode);
/// The screen mode.
int isRevoke_9();

inline bool isTallScreen() {
    return isRevoke_9() == 1;
}

/// What a layout is lifted by on a tall screen: 80, which centres it, or 100, 50 and 104 for kinds 3, 4 and 5.
float getPosY(int layoutKind = 0);
/// The lift that keeps a layout at the top of a tall screen: 160, or 100, 105 and 109.49 for kinds 3, 4 and 5.
float getPosYT(int layoutKind = 0);

constexpr bool isPlatformIos() {
    return false;
}
