#pragma once

struct Board;

/// Fires the shots that are left after a win into the sky for points, and then calls for the win display and panel.
void runRemainAni(Board& board);
