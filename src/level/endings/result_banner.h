#pragma once

#include "board/board_listener.h"

struct Hud;

class ResultBanner {
public:
    explicit ResultBanner(Hud&) {}
    void EscapeWinLayer() {}
};
