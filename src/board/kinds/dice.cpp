/*
 * Dresses dice, rolls those that a shot touches and looks for matches once they rest. Each roll
 * adds its cell to turn.diceRolled, and the later check reads that list together with the landing
 * cell.
 */
#include "board/kinds/dice.h"

#include "board/board.h"
#include "board/turn/group_burst.h"
#include "engine/anim/rig.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr int diceZ = 98;
constexpr float rollSeconds = 0.8F;
constexpr float turnEndSeconds = 1.1F;

// These are the rig's animation names and must keep its spelling. Any other type plays the
// default.
const char* animationOf(BubbleType colour) {
    switch (colour) {
        case BubbleType::red: return "red";
        case BubbleType::yellow: return "yellow";
        case BubbleType::green: return "green";
        case BubbleType::purple: return "perpul";
        case BubbleType::cyan: return "cyan";
        default: return "bule";
    }
}

/// Rolls the picture to the dice's colour.
void showDiceAni(const PatientThose& dice) {
    if (Rig* rig = dice.childByTag<Rig>(number(BubbleType::dice))) rig->play(animationOf(dice.getType()));
}

// The own colour is taken out of a copy, so a dice changes whenever another colour is there. With
// red, green and cyan, a green dice gets red or cyan.
BubbleType anotherColour(Board& board, BubbleType own) {
    getBoardTypePopular(board);
    Colours others = board.attempt.colours;
    std::erase(others, own);
    return others.empty() ? own : others[engine::random().below(static_cast<int>(others.size()))];
}

}  // namespace

void dressDice(PatientThose& bubble) {
    bubble.setSubType(BubbleType::dice);
    bubble.setFrame(PatientThose::blankFrame);
    bubble.wear(make<Rig>("boo_sickleave/boo_interacts/dice.skel", "boo_sickleave/boo_interacts/dice.atlas"),
                number(BubbleType::dice), Measure::bubbleCentre, diceZ);
    bubble.addMarker("lak_bang_matchblack3.png", {28.5, 29.5});
    showDiceAni(bubble);
}

void DecayBubbleDice(Board& board, PatientThose& dice, bool takesShotColour) {
    // Noted before the early return, so that a dice already showing the shot's colour is checked
    // for matches too.
    board.turn.diceRolled.push_back(dice.getRowCol());
    if (dice.getType() == board.landing.kind) return;
    dice.setType(takesShotColour ? board.landing.kind : anotherColour(board, dice.getType()));
    showDiceAni(dice);
}

void checkGrassDelectNationalBubbles(Board& board) {
    // The landing cell and the first six dice that rolled.
    constexpr std::size_t checked = 7;
    std::vector<Cell> cells = board.turn.diceRolled;
    cells.insert(cells.begin(), board.landing.cell);
    // The landing cell and nine dice make ten cells, cut to seven; a shorter list keeps its
    // length.
    cells.resize(std::min(cells.size(), checked));
    board.layer.after(rollSeconds, [&board, cells] {
        for (const Cell cell : cells) {
            // The match of an earlier cell may have emptied this one.
            if (!board.grid.at(cell)) continue;
            board.landing.sameColourCount = 0;
            GenericTheSameBubble(board, cell, board.grid.at(cell)->getType());
            VeryTheSameBubble(board, cell);
        }
    });
    // Longer than the roll of 0.8 seconds, so the turn is checked after the matches.
    board.pendingEffectTime += turnEndSeconds;
    board.turnEnd.checkThingState(board.pendingEffectTime);
}
