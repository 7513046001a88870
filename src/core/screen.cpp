/*
 * Holds the screen mode and derives from it how far each kind of layout is lifted; in a mode other
 * than 1 both lifts are zero.
 */
#include "core/screen.h"

#include "engine/base/run_variable.h"

namespace {

engine::RunVariable<int> screenMode;

struct Lift {
    float middle;
    float top;
};

Lift liftOf(int layoutKind) {
    if (!isTallScreen()) return {0, 0};
    switch (layoutKind) {
        case 3: return {100, 100};
        case 4: return {50, 105};
        case 5: return {104, 109.49f};
        // The tall frame has 160 units more height: the top lift uses them all, the middle lift
        // half.
        default: return {80, 160};
    }
}

}  // namespace

void setDraw_9(int mode) {
    screenMode = mode;
}

int isRevoke_9() {
    return screenMode;
}

float getPosY(int layoutKind) {
    return liftOf(layoutKind).middle;
}

float getPosYT(int layoutKind) {
    return liftOf(layoutKind).top;
}
