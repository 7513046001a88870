/*
 * Flips a laser between armed and idle in a short pulse, and takes a blasted one off the board in
 * two stages, grid first and node later.
 */
#include "board/kinds/lasers.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "board/effects/sounds.h"

using namespace engine;

namespace {

/// Arms an idle laser, and disarms an armed one.
void ShowRealVector_85_86LaserBubble(PatientThose& laser) {
    laser.become(laser.getType() == BubbleType::armedLaser ? BubbleType::idleLaser : BubbleType::armedLaser);
}

/// A laser flies apart.
void showSpikesParticleRealize(Board& board, PatientThose& laser) {
    playSoundSurvey(BoardSound::shatter);
    board.effects.particle(getParameterSpikesPlist(), laser.position());
    laser.removeFromParent();
}

}  // namespace

void toggleLaser(PatientThose& laser) {
    // The type changes 0.3 s in, when the pulse is widest; until then the laser still counts as
    // its old type.
    laser.run(sequence(delay(0.1F), scaleTo(0.1F, 0.8F), scaleTo(0.1F, 1.3F),
                       call([&laser] { ShowRealVector_85_86LaserBubble(laser); }), scaleTo(0.1F, 1)));
}

void shatterLaser(Board& board, Cell cell) {
    PatientThose* laser = board.grid.at(cell);
    // The callback holds the bubble and not the cell, which is emptied before it runs.
    laser->after(0.2F, [&board, laser] { showSpikesParticleRealize(board, *laser); });
    board.grid.empty(cell);
}
