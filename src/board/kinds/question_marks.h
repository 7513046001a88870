#pragma once

#include <vector>

#include "board/rules/level_colours.h"

struct Board;

/// Bubbles that change colour after every shot, each through its own cycle of the colours that the level began with.
class QuestionMarks {
public:
    explicit QuestionMarks(Board& board) : board_(board) {}

    void place(Cell cell);
    void step();

private:
    Board& board_;
    std::vector<Colours> cycles_;
    std::size_t step_ = 0;
};
