#pragma once

#include "board/board_listener.h"

struct Hud;

class LoseGift {
public:
    explicit LoseGift(Hud&) {}
    void show() {}
    bool isShown() const { return false; }
};
