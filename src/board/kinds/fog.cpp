/*
 * Builds fog from drifting puffs, toggles it between shown and lifted, and clears it. The bubble's
 * z order doubles as the state: dressFog sets it from the kind, and toggleFog reads it to choose
 * the direction and then flips it. The fog node hangs on the bubble under one tag, by which
 * toggling and clearing find it.
 */
#include "board/kinds/fog.h"

#include "board/board.h"
#include "board/turn/removal.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr int shownZ = 100;
constexpr int liftedZ = 99;
constexpr float toggleSeconds = 0.3F;
constexpr float clearSeconds = 0.5F;
constexpr float wobbleSeconds = 0.8F;

// One sprite of a fog: its place and turn within the fog node, and the offset by which it drifts
// out and back.
struct Puff {
    Vec2 position;
    float rotation;
    Vec2 wobble;
};

constexpr Puff twoRings[] = {
    {{-8.25, 88.72}, -179.72F, {1, -1}}, {{-31.75, 134.19}, 0, {2, -2}},       {{89.8, 137.6}, 42.41F, {-2, -2}},
    {{125.87, 93.54}, -2.37F, {-2, -2}}, {{121.58, -24.68}, -2.64F, {-2, 2}},  {{146.41, 30.2}, -78.84F, {-2, 0}},
    {{21.09, 140.31}, 135.83F, {0, -2}}, {{-61.79, -21.97}, 49.45F, {2, 2}},   {{-91.98, 35.66}, 94.03F, {2, 0}},
    {{-65.18, 79.15}, 22.82F, {1, -1}},  {{-1.44, -15.57}, 72.93F, {1, -1}},   {{-30.82, 30.85}, 109.5F, {1, -1}},
    {{92.53, 41.91}, 39.03F, {-1, 0}},   {{50.01, 93.31}, 0, {-1, -1}},        {{-30.96, -73.15}, 28.07F, {2, 2}},
    {{94.86, -72.96}, -35.89F, {-2, 2}}, {{31.88, -74.92}, -106.78F, {-1, 2}}, {{62.81, -17.87}, -70.19F, {-1, 1}},
    {{32.4, 38.39}, 61.77F, {1, 1}}};
constexpr Puff oneRing[] = {{{-2.72, 87.93}, 0, {3, -2}},        {{52.33, 89.94}, -162.98F, {-3, -2}},
                            {{-30.0, 31.21}, 0, {2, 0}},         {{85.55, 38.25}, 205.64F, {-2, 0}},
                            {{-2.64, -16.16}, -12.93F, {3, -2}}, {{31.1, 32.94}, 0, {-1, -1}},
                            {{55.97, -18.33}, 11.51F, {-3, -2}}};

Node* addPuffs(PatientThose& bubble, std::span<const Puff> puffs) {
    Sprite* fog = bubble.wear(PatientThose::blankFrame, BubbleTag::fog, Measure::bubbleCentre, shownZ);
    // Lets the fading of the fog node reach its puffs, which are the only visible part of it.
    fog->setCascades(true);
    // 0, 0.1 or 0.2 seconds, drawn once for all puffs of a fog, so that different fogs can drift
    // out of step.
    const float pause = static_cast<float>(engine::random().below(3)) / 10;
    for (const Puff& puff : puffs) {
        Sprite* sprite = fog->add<Sprite>("you_loud_scientist.png");
        sprite->setPosition(puff.position);
        sprite->setRotation(puff.rotation);
        sprite->run(repeatForever(
            sequence(delay(pause), moveBy(wobbleSeconds, puff.wobble), moveBy(wobbleSeconds, -puff.wobble))));
    }
    return fog;
}

/// The fog over two rings.
Node* createCoverBlowBoard(PatientThose& bubble) {
    return addPuffs(bubble, twoRings);
}

/// The fog over one ring.
Node* createCoverOperaBoard(PatientThose& bubble) {
    return addPuffs(bubble, oneRing);
}

}  // namespace

void dressFog(PatientThose& bubble) {
    const BubbleType kind = bubble.getType();
    const bool shown = kind == BubbleType::wideFog || kind == BubbleType::fog;
    // Depends on the order of the enum: kinds up to wideFogLifted get two rings, later ones a
    // single ring.
    Node* fog = kind <= BubbleType::wideFogLifted ? createCoverBlowBoard(bubble) : createCoverOperaBoard(bubble);
    bubble.setZOrder(shown ? shownZ : liftedZ);
    fog->setVisible(shown);
    fog->setScale(0.3F);
    fog->run(sequence(delay(0.7F), scaleTo(toggleSeconds, 1)));
}

void toggleFog(PatientThose& bubble) {
    Node* fog = bubble.childByTag(BubbleTag::fog);
    // A z of 100 means shown, so this toggle lifts the fog and leaves 99; the next one finds 99
    // and shows it again.
    const bool lifts = bubble.zOrder() == shownZ;
    bubble.setZOrder(lifts ? liftedZ : shownZ);
    // An unfinished toggle, or the growth begun in dressFog, would pull the scale against the new
    // action.
    fog->stopAllActions();
    fog->setScale(lifts ? 1 : 0);
    // Hiding comes after the fade and showing before it, since otherwise neither fade would be
    // seen.
    fog->run(lifts ? sequence(spawn(scaleTo(toggleSeconds, 0.3F), fadeOut(toggleSeconds)), hide())
                   : sequence(show(), spawn(scaleTo(toggleSeconds, 1), fadeIn(toggleSeconds))));
}

void deleteMiddlewareBubble(Board& board, Cell cell) {
    runBoardMultidimensionalAni(board, cell, 0.1F);
    // Fetched before the cell is emptied, because the grid can't be asked for it afterwards. The
    // bubble lives on outside the grid until it removes itself.
    PatientThose& bubble = *board.grid.at(cell);
    board.grid.empty(cell);
    bubble.setFrame(PatientThose::blankFrame);
    // The same 0.5 seconds as the fade of the fog, which is a child of this bubble and goes with
    // it.
    bubble.run(sequence(delay(clearSeconds), removeSelf()));

    Node* fog = bubble.childByTag(BubbleTag::fog);
    fog->stopAllActions();
    // A lifted fog is hidden, shrunk and faded, so all three are reset to let it spread from full
    // size in either state.
    fog->setVisible(true);
    fog->setScale(1);
    fog->setOpacity(255);
    fog->run(spawn(scaleTo(clearSeconds, 1.2F), fadeOut(clearSeconds)));
    // The puffs stop drifting while they fade.
    for (const auto& puff : fog->children()) puff->stopAllActions();
}
