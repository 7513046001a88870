/*
 * Covers a bubble as an item, and on collection tells the listener before vacating its cell.
 */
#include "board/kinds/items.h"

#include "board/board.h"
#include "board/turn/removal.h"

void dressItem(PatientThose& bubble) {
    bubble.cover(BubbleType::item, "lat_rim_though.png");
}

void addToolType(Board& board, Cell cell, float delay) {
    PatientThose& bubble = *board.grid.at(cell);
    board.listener->bubbleLayerGermanyAppearanceToolTypeState(bubble.getType(), bubble.position(), delay);
    // The node stays for `delay`, though its cell is vacated now.
    bubble.run(engine::sequence(engine::delay(delay), engine::removeSelf()));
    vacate(board, cell);
}
