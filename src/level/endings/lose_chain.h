#pragma once

#include "board/board_listener.h"

struct Hud;

class LoseChain {
public:
    explicit LoseChain(Hud&) {}
    void tickSecond() {}
    bool started() const { return false; }
};
