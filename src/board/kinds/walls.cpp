/*
 * Twinkles the star wall, and breaks it and the swallower into sprites that fly off while the
 * bubble itself fades. The pieces are effects of their own, so they need nothing from the bubble
 * after their start position.
 */
#include "board/kinds/walls.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "board/effects/sounds.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr float crashSeconds = 0.3F;

struct Shard {
    const char* frame;
    // How far the piece has moved by the end of the crash. A zero way leaves it in place, where it
    // only fades.
    Vec2 way;
};

constexpr Shard starShards[] = {{"gro_host_instance.png", {0, 30}},
                                {"hea_pick_rollerskating.png", {30, 0}},
                                {"e_b_resta_sheep.png", {-30, 0}},
                                {"ref_progr_unique.png", {0, -30}},
                                {"tex_word_forwarding.png", {0, 0}}};
constexpr Shard swallowerHalves[] = {{"ste_compi_description.png", {-25, 0}}, {"tai_overh_sax.png", {25, 0}}};

/// Puts a twinkle somewhere else on its bubble.
void updatePreventPos(Node& star) {
    // Shrunk to nothing first, so that the jump is not seen. The new place has x from 10 to 49 and
    // y from 10 to 59.
    star.setScale(0);
    const int x = 10 + engine::random().below(40);
    star.setPosition({x, 10 + engine::random().below(50)});
}

}  // namespace

void NervousStarAtPos(PatientThose& bubble) {
    Sprite* star = bubble.wear("star.png", Node::noTag);
    star->setScale(0);
    // Between 2 and 3.95 s: a draw of 30 gives 3.5 s. It is drawn once per wall, so several walls
    // drift out of step.
    const float pause = static_cast<float>(engine::random().below(40)) / 20 + 2;
    star->run(repeatForever(sequence(call([star] { updatePreventPos(*star); }), scaleTo(0.2F, 1), delay(0.15F),
                                     scaleTo(0.1F, 0), delay(pause))));
}

void crashStarWall(Board& board, PatientThose& bubble) {
    playSoundSurvey(BoardSound::crash);
    for (const Shard& shard : starShards)
        board.effects.sprite(shard.frame, bubble.position(), Effects::particleZ)
            ->run(sequence(spawn(moveBy(crashSeconds, shard.way), fadeOut(crashSeconds)), removeSelf()));
    board.effects.particles(getBubbleStoneWatchtower(), bubble.position());
    // The bubble swells and fades as long as the shards fly, and is removed only then.
    bubble.run(sequence(spawn(scaleTo(crashSeconds, 1.3F), fadeOut(crashSeconds)), removeSelf()));
}

void crashSwallower(Board& board, PatientThose& bubble) {
    playSoundSurvey(BoardSound::burst);
    for (const Shard& half : swallowerHalves) {
        // Placed one radius lower, because the anchor set below is the bottom centre; together
        // they make the half turn about its foot.
        Sprite* sprite =
            board.effects.sprite(half.frame, bubble.position() - Vec2(0, Measure::bubbleRadius), Effects::particleZ);
        sprite->setAnchor({0.5, 0});
        sprite->run(sequence(
            spawn(rotateBy(crashSeconds, std::copysign(90.0F, half.way.x)), jumpBy(crashSeconds, half.way, 10, 1)),
            fadeOut(0.1F), removeSelf()));
    }
    bubble.run(sequence(fadeOut(0.1F), removeSelf()));
}
