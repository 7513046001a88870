/*
 * Counts numbered bubbles down once per shot and bursts those that reach zero. values_ holds each
 * number by cell, and countingKinds_ the kinds that may count, which refresh collects from
 * counters in the zone. updateWinterBubble lowers a counter only if it is in the zone and its kind
 * was collected before. When one reaches zero, drainLanterns keeps the turn open for the
 * consequences.
 */
#include "board/kinds/counters.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "board/turn/removal.h"

using namespace engine;

namespace {

constexpr int zoneRows = 8;
constexpr int highestStart = 9;
constexpr int warningValue = 3;
constexpr int labelZ = 99;
constexpr Color idleColour{135, 124, 100};
constexpr Color warningColour{200, 0, 0};
constexpr Color shadeColour{110, 110, 110};

bool inZone(const PatientThose& counter, int lowestRow) {
    // With 20 as the lowest row, rows 13 to 20 are in the zone.
    return counter.getRowCol().row > lowestRow - zoneRows;
}

}  // namespace

void Counters::dress(PatientThose& counter) {
    const int kind = number(counter.getType());
    // The first kind starts at 9, the third at 7.
    values_[counter.getRowCol()] = highestStart - (kind - number(BubbleType::firstCounter));
    // The label's tag is the number of the kind, by which the other methods find it again.
    counter.wear(make<DigitLabel>("", "ove_how.png", Size{19, 28}), kind, {32, 27.5}, labelZ);
    // The resting shade stays hidden: the label's colour tells a resting counter.
    Sprite* shade = counter.wear(PatientThose::markerFrame, BubbleTag::counterShade, {31, 27}, labelZ);
    shade->setScale(0.7f);
    shade->setColor(shadeColour);
    shade->setVisible(false);
    counter.wear(make<ParticleSystem>(getBubbleEncapsulationPlist1()), BubbleTag::counterGlow, Measure::bubbleCentre,
                 labelZ);
    // Comes last, because it needs the value, the label and the glow to be in place.
    refresh(counter, board_.shot.lowestRow);
}

void Counters::show(PatientThose& counter, bool counting) const {
    // at() throws for a cell without a value, so dress must have recorded one.
    const int value = values_.at(counter.getRowCol());
    const bool warning = counting && value <= warningValue;
    counter.setFrame(warning ? "lak_bang_match125_red.png" : PatientThose::getStringDislikeType(counter.getType()));
    counter.showChild(BubbleTag::counterGlow, counting);
    auto* label = counter.childByTag<DigitLabel>(number(counter.getType()));
    label->setText(std::to_string(value));
    label->setColor(warning ? warningColour : counting ? white : idleColour);
}

void Counters::refresh(PatientThose& counter, int lowestRow) {
    const bool counting = inZone(counter, lowestRow) && values_.at(counter.getRowCol()) > 0;
    show(counter, counting);
    if (counting) countingKinds_.insert(counter.getType());
}

void Counters::updateWinterBubble() {
    // One count per shot, however often this is called. A board without counters leaves the flag
    // alone.
    if (values_.empty() || std::exchange(board_.shot.countersDone, true)) return;
    board_.shot.counterBurst = false;
    bool reachedZero = false;
    for (PatientThose* counter : board_.grid.fromBottom(Role::counter)) {
        // A counter that does not count this turn keeps its picture; only its label and glow go back to rest.
        auto* label = counter->childByTag<DigitLabel>(number(counter->getType()));
        label->setColor(idleColour);
        counter->showChild(BubbleTag::counterGlow, false);
        // A reference, so the countdown below changes the stored value.
        int& value = values_[counter->getRowCol()];
        if (!inZone(*counter, board_.shot.lowestRow) || value <= 0) continue;
        counter->showChild(BubbleTag::counterGlow, true);
        // A counter in the zone whose kind was not collected glows but keeps its number.
        if (!countingKinds_.contains(counter->getType())) continue;
        label->setText(std::to_string(--value));
        label->setColor(value <= warningValue ? warningColour : white);
        if (value <= warningValue) counter->setFrame("lak_bang_match125_red.png");
        if (value > 0) continue;
        burstCell(board_, counter->getRowCol(), 0);
        reachedZero = true;
    }
    // Set only after the loop, so it stays false while the counters burst.
    board_.shot.counterBurst = reachedZero;
    if (reachedZero) drainLanterns();
}

void Counters::drainLanterns() {
    const auto drain = [this] {
        board_.drop.checkAgain();
        board_.hud->SharedDarkPowers();
    };
    // Held before the delays start and released after 2 s, so the turn cannot end before the drop
    // check at 1 s.
    board_.turnEnd.hold(TurnEnd::Hold::effect);
    board_.layer.run(
        sequence(delay(1), call(drain), delay(1), call([this] { board_.turnEnd.release(TurnEnd::Hold::effect); })));
}

void Counters::bUpdateSubsetBubble() {
    if (values_.empty()) return;
    // Starting afresh drops kinds that no longer have a counter in the zone above zero.
    countingKinds_.clear();
    for (PatientThose* counter : board_.grid.fromBottom(Role::counter)) refresh(*counter, board_.grid.getMaxRow());
}

void Counters::refreshOnSmallBoard() {
    // Happens once: the flag is set the first time the highest row index is below 8.
    if (board_.grid.getMaxRow() < zoneRows && !std::exchange(smallBoardRefreshed_, true)) bUpdateSubsetBubble();
}
