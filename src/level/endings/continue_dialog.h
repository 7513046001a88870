#pragma once

#include "board/board_listener.h"

struct Hud;

class ContinueDialog {
public:
    explicit ContinueDialog(Hud&) {}
    void reset() {}
    void showCoins() {}
    void tickSecond() {}
    void open(GameOverType) {}
    void winWinterSubsetPlayOn() {}
    void FacilityEquivalentFreeSpinTime() {}
    bool isShown() const { return false; }
};
