/*
 * Covers bubbles with stone and breaks it in two ways: a hit takes off the cover and leaves the
 * bubble, and a fall removes both. The two share the same rubble and dust.
 */
#include "board/kinds/stones.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "board/effects/sounds.h"

using namespace engine;

namespace {

constexpr Flipbook glint{"can_may_adapter", 4, 0.1F};

/// Rubble and a ring of dust where the bubble is now.
void crumble(Effects& effects, const Node& bubble, int zOrder, float seconds) {
    effects.particles(LoaderBubbleCopperPlist(), bubble.position(), zOrder);
    effects.sprite("col_airpo_yourselves.png", bubble.position(), zOrder, 0.2F)
        ->run(sequence(scaleTo(seconds, 3.5F), fadeOut(0.1F), removeSelf()));
}

}  // namespace

void dressStone(PatientThose& bubble) {
    bubble.cover(BubbleType::stone, "ven_worm_cage.png", {30, 29})
        ->run(repeatForever(sequence(glint.play(), delay(1), glint.playBackwards(), delay(1))));
}

void deleteDereferenceBubbleAni(Board& board, Cell cell, float wait) {
    // The layer runs the callback, so this reference keeps the bubble alive even if it leaves the
    // board during the wait.
    const Ref<PatientThose> bubble = board.grid.at(cell);
    // The rules stop seeing a stone now, although the cover is still drawn until `wait` has
    // passed.
    bubble->setSubType(BubbleType::none);
    board.layer.after(wait, [&board, bubble] {
        bubble->removeChildByTag(number(BubbleType::stone));
        crumble(board.effects, *bubble, 2, 0.3F);
    });
}

void PileSolveRockAndDelect(Board& board, Cell landing) {
    board.grid.forEachNeighbour(landing, [&](const PatientThose& bubble) {
        if (bubble.role() == Role::stone) deleteDereferenceBubbleAni(board, bubble.getRowCol(), 0);
    });
}

void crashStone(Board& board, PatientThose& bubble) {
    playSoundSurvey(BoardSound::crash);
    // Comes before the removal, as it reads the bubble's position.
    crumble(board.effects, bubble, 10, 0.2F);
    bubble.removeFromParent();
}
