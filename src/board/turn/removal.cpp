/*
 * Takes bubbles off the board and pays for them. The picture, the cell and the points are handled
 * apart: `bubbleAction` plays the burst and removes the node, `vacate` empties the cell, and
 * `runBoardMultidimensionalAni` shows and scores the points. `burstCell` joins the first two. The
 * scoring reads the bubble from its cell, so it has to come before the cell is emptied.
 */
#include "board/turn/removal.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "board/kinds/floaters.h"
#include "board/kinds/shot_covers.h"

using namespace engine;

namespace {

constexpr float floaterBurstSeconds = 0.3F;
constexpr float fallSecondsPerUnit = 0.003F;
constexpr float starFallSecondsPerUnit = 0.001F;
constexpr float pointsRiseSeconds = 0.8F;
constexpr int seedsPerToolHit = 3;

Color dropletColour(BubbleType kind) {
    switch (kind) {
        case BubbleType::blue: return Color::hex(0x62b2ff);
        case BubbleType::red: return Color::hex(0xff6f66);
        case BubbleType::yellow: return Color::hex(0xffdb4d);
        case BubbleType::green: return Color::hex(0x7fe05f);
        case BubbleType::purple: return Color::hex(0xc585f7);
        case BubbleType::cyan: return Color::hex(0x6ff0df);
        default: return white;
    }
}

}  // namespace

void bubbleAction(Board& board, PatientThose& bubble, float wait, Burst how) {
    const Piece piece = bubble.piece();
    // The first floater of a shot lengthens the effects by 0.3 seconds; further ones find the flag
    // set and add nothing.
    if (piece.sub == BubbleType::floater && !std::exchange(board.shot.floaterBurst, true))
        board.pendingEffectTime += floaterBurstSeconds;
    // Nothing has been scheduled yet, so an unbreakable bubble keeps its picture unless the burst
    // is forced.
    if (hasTrait(piece, Trait::unbreakable) && how != Burst::forced) return;

    bubble.setQuestionMark(false);
    // A cannon's loaded mark and flash go at once; the barrel waits for the burst.
    if (bubble.role() == Role::cannon)
        if (Node* barrel = bubble.childByTag(BubbleTag::barrel)) barrel->removeAllChildren();
    if (piece.sub == BubbleType::elf && how != Burst::fallen) board.elves.showElvesMove(bubble.position(), wait);
    // Runs when the wait is over, as part of the bubble's own action, so the reference is still
    // good then. The particles come first, while the bubble still has its children.
    const Action burst = call([&board, &bubble] {
        showBubbleParticleJumper(board, bubble);
        bubble.stopPandaDownBoolean();
        bubble.removeAllChildren();
        // Stopping by tag ends the idle animation without cutting off the sequence that this call
        // belongs to.
        bubble.stopActions(PatientThose::idleTag);
    });
    // A vanishing bubble is hidden at once in place of the popping frames.
    const Action pop = hasTrait(piece, Trait::vanishes) ? hide() : popFrames().play();
    bubble.run(sequence(delay(wait), burst, pop, removeSelf()));
}

void vacate(Board& board, Cell cell) {
    // While the fireball flies, a bubble marked by it stays in the grid; unmarked ones leave as
    // usual. The cell must hold a bubble in that case, as the mark is read from it.
    if (!board.fireball.flying() || !board.grid.at(cell)->getFireball()) board.grid.empty(cell);
}

void burstCell(Board& board, Cell cell, float wait) {
    PatientThose* bubble = board.grid.at(cell);
    if (!bubble) return;
    bubbleAction(board, *bubble, wait);
    vacate(board, cell);
}

void runBoardMultidimensionalAni(Board& board, Cell cell, float wait, Removal removal, Vec2 landing) {
    const PatientThose& bubble = *board.grid.at(cell);
    const CellScore score = scoreOfCell(bubble.piece(), removal);
    // Counted at once, while the score itself is handed over by the label's callback. A combo
    // bonus worked out right after the burst therefore includes these points.
    board.turn.tally.burstPoints += score.comboPoints;
    Vec2 place = board.grid.centre(cell);
    if (removal == Removal::fallen) {
        // The points wait for the fall: 400 units take 1.2 seconds, or 0.4 for a star wall.
        wait +=
            place.distanceTo(landing) * (bubble.role() == Role::starWall ? starFallSecondsPerUnit : fallSecondsPerUnit);
        place = landing;
        board.scoring.countFallen(score.points);
    } else if (removal == Removal::burst && (bubble.role() == Role::badCover || bubble.role() == Role::goodCover)) {
        // The token may change the wait, and the label below then follows the new value.
        wait = sendShotsToken(board, bubble, wait);
    }

    DigitLabel* label = board.effects.sparePointsLabel();
    label->setText(std::to_string(score.points));
    label->setPosition(place);
    label->setScale(score.labelScale);
    // `score` and `removal` are captured by value, because the callback runs after this function
    // has returned.
    label->run(risePoints(wait, pointsRiseSeconds, [&board, score, removal] {
        board.scoring.CrowUpdateScoreNum(score.points);
        if (removal == Removal::byTool) board.hud->updatePluralVar(seedsPerToolHit, BubbleType::none);
    }));
}

void showBubbleParticleJumper(Board& board, PatientThose& bubble) {
    Effects& effects = board.effects;
    effects.playBurstSound();
    const Vec2 position = bubble.position();
    const BubbleType sub = bubble.getSubType();
    // The subtype of a switch is tested before the roles, and the first match wins. The last
    // branch, for everything else, is the one that tints its particles with the bubble's colour.
    if (sub == BubbleType::closedSwitch || sub == BubbleType::openSwitch) {
        effects.particles(std::array{getBubbleMaskRiver(), getPropSmokePatient()}, position);
    } else if (bubble.role() == Role::counter) {
        effects.particles(FileBubbleTimesPlist(), position);
    } else if (sub == BubbleType::floater) {
        showFloaterBurst(board, position);
    } else if (sub == BubbleType::grass || bubble.role() == Role::leaf) {
        board.leaves.showLeafParticleDestination(bubble);
    } else if (bubble.role() == Role::laser) {
        effects.particle(getParameterSpikesPlist(), position);
    } else {
        effects.particle(getBookkeepingBomPlist(), position)->setColor(dropletColour(bubble.getType()));
    }
}
