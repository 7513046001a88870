#pragma once

#include "board/board_listener.h"

struct Hud;

class QuitDialog {
public:
    explicit QuitDialog(Hud&) {}
    void show() {}
    bool takeBackKey() { return false; }
};
