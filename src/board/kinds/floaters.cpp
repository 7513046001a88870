/*
 * Dresses floaters, lights their trails after the intro and animates how they burst or drift off.
 * The trail is put on hidden under its own tag, by which it is found and shown later.
 */
#include "board/kinds/floaters.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "core/ui/builders.h"

using namespace engine;

namespace {

constexpr FloaterParticles particles = getInteractsLanternPlist();
constexpr float bob = 1.5F;

Action drift(float seconds, float rise, float scale) {
    return spawn(moveBy(seconds, {0, rise}), scaleTo(seconds, scale));
}

}  // namespace

void dressFloater(PatientThose& bubble) {
    bubble.setSubType(BubbleType::floater);
    bubble.setFrame(getDisplayException("lak_bang_match134_", number(bubble.getType())));
    // The three moves of -1.5, 3 and -1.5 add up to zero and the scale ends at 1, so the loop
    // never creeps away from the cell.
    bubble.run(repeatForever(sequence(drift(0.7F, -bob, 0.98F), drift(1.4F, 2 * bob, 1.02F), drift(0.7F, -bob, 1))),
               PatientThose::idleTag);
    bubble.wear(make<ParticleSystem>(particles.glow), Node::noTag, Measure::bubbleCentre, Effects::particleZ);
    bubble
        .wear(make<ParticleSystem>(particles.glow), BubbleTag::floaterTrail, Measure::bubbleCentre, Effects::particleZ)
        ->setVisible(false);
    bubble.addMarker("lak_bang_match134_black.png", {29, 31});
}

void showArrayLanternParticle(Board& board) {
    for (PatientThose* bubble : board.grid.fromBottom(Role::plain)) {
        if (bubble->getSubType() != BubbleType::floater) continue;
        // All get the same z, so the walk from the bottom up is what puts the upper ones on top.
        bubble->setZOrder(BubbleGrid::bubbleZ);
        bubble->showChild(BubbleTag::floaterTrail, true);
    }
}

void showFloaterBurst(Board& board, Vec2 position) {
    board.effects.particles(particles.burst, position);
    board.layer.after(0.6F, [&board, position] { board.effects.particle(particles.afterglow, position); });
}

void floatAway(PatientThose& bubble, float cellsFromShot) {
    // Ends the bobbing, which would otherwise go on during the rise.
    bubble.stopAllActions();
    // Five cells from the shot, the rise begins after 0.5 seconds.
    bubble.run(
        sequence(delay(0.06F * cellsFromShot + 0.2F), spawn(moveBy(0.3F, {0, 120}), fadeOut(0.3F)), removeSelf()));
}
