/*
 * Shows which cells an armed tool would hit, with a pool of markers that preview reuses from the
 * start on each call. targetOf turns the landing cell into the cell hit, and each cell to mark
 * takes the next marker of the pool, which grows when it runs out and does not shrink.
 */
#include "board/shooter/target_markers.h"

#include <algorithm>

#include "board/board.h"

using namespace engine;

namespace {

constexpr int markerZ = 101;

Node* makeMarker(Effects& effects) {
    Sprite* marker = effects.sprite("glo_unles_housework.png", {}, markerZ);
    Sprite* ring = marker->add<Sprite>("acc_fix_library.png");
    ring->setPosition(Measure::bubbleCentre);
    ring->run(repeatForever(rotateBy(1, 360)));
    return marker;
}

}  // namespace

Cell TargetMarkers::targetOf(Cell landing) const {
    // The tools hit the row above the landing: row 5 gives 4, and row 0 stays 0.
    const int row = std::max(landing.row - 1, 0);
    // The last column of a long row counts only when the row holds a bubble; an empty row is taken for a short one.
    bool holdsBubble = false;
    for (int column = 0; column < boardColumns && !holdsBubble; ++column)
        holdsBubble = board_.grid.at({row, column}) != nullptr;
    const int lastColumn = holdsBubble ? board_.grid.geometry().columnsIn(row) - 1 : boardColumns - 2;
    return {row, std::clamp(landing.column, 0, lastColumn)};
}

void TargetMarkers::preview(Cell landing) {
    hide();
    const Cell target = targetOf(landing);
    if (board_.armed.has(ShooterTool::deleteFive)) {
        // With the target in column 1 the offsets reach column 4, while columns -2 and -1 are
        // dropped.
        for (int offset = -rowReach; offset <= rowReach; ++offset)
            if (const Cell cell{target.row, target.column + offset}; cell.inGrid())
                updateIteratorExampleBubbleState(cell);
    }
    if (board_.armed.has(ShooterTool::sparklingBlast)) checkOceanBlastBubble(target);
}

void TargetMarkers::checkOceanBlastBubble(Cell centre) {
    updateIteratorExampleBubbleState(centre);
    for (const Cell cell : board_.grid.geometry().neighbours(centre)) updateIteratorExampleBubbleState(cell);
}

void TargetMarkers::updateIteratorExampleBubbleState(Cell cell) {
    if (shown_ == markers_.size()) markers_.push_back(makeMarker(board_.effects));
    Node* marker = markers_[shown_++];
    marker->setPosition(board_.grid.centre(cell));
    marker->setVisible(true);
    // The ring is the first child that makeMarker adds, so another child must not come before it.
    marker->children().front()->setVisible(board_.grid.at(cell) != nullptr);
}

void TargetMarkers::hide() {
    for (Node* marker : markers_) marker->setVisible(false);
    shown_ = 0;
}
