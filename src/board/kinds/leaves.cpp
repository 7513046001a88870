/*
 * Runs the leaves through a small state machine, one step per shot, in which an open leaf plants a
 * sprout on a neighbour and later grows it into grass. The state of each leaf is kept by cell, and
 * a second map links a sprout's cell to the leaf that planted it. Bursts and blasts clear grass
 * through one shared path, which forgets the planter and disturbs the leaves around, so that they
 * close instead of spreading on their next step. The opening pass has to run before the first
 * step, because it sets the leaves of the zone to ready.
 */
#include "board/kinds/leaves.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/turn/removal.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr int zoneRows = 10;
constexpr float waveSecondsPerCell = 0.05F;
constexpr Flipbook unfolding{"inc_desig_pixel", 14, 0.04F};
constexpr Flipbook grassGrowing{"bui_mecha_seafood", 9, 0.04F};
constexpr Flipbook sproutGrowing{"sql_vecto_laser", 9, 0.04F};
constexpr Vec2 grassPlace{14, 33};
constexpr Vec2 sproutPlace{46, 27};

/// Whether grass can grow on a bubble; false for null.
bool checkAddLeaf(const PatientThose* bubble) {
    return bubble && !hasTrait(bubble->piece(), Trait::refusesGrass);
}

/// Lets a sprout or grass grow on a bubble.
void addLeaf(PatientThose& bubble, BubbleType growth) {
    // The subtype changes at once, so the rules see the growth before its animation has played.
    bubble.setSubType(growth);
    bubble.removeChildByTag(number(BubbleType::elf));
    if (growth == BubbleType::grass)
        return bubble.wear("bui_mecha_seafood1.png", BubbleTag::grass, grassPlace)->run(grassGrowing.play());
    bubble.wear("sql_vecto_laser1.png", BubbleTag::sprout, sproutPlace)->run(sproutGrowing.play());
}

}  // namespace

void Leaves::dressLeaf(PatientThose& leaf) {
    present_ = true;
    // The glow is made hidden and stays so until the leaf opens.
    leaf.wear(make<ParticleSystem>("compile/zemko_pasum_connect.plist"), BubbleTag::leafGlow, Measure::bubbleCentre,
              Effects::particleZ)
        ->setVisible(false);
}

// Grass alone does not make leaves present: without a leaf, nothing mows it.
void Leaves::dressGrass(PatientThose& bubble) {
    bubble.setSubType(BubbleType::grass);
    bubble.wear("roo_begin_but.png", BubbleTag::grass, grassPlace);
    bubble.wear("ins_batch_shoulder.png", BubbleTag::sprout, sproutPlace);
}

bool Leaves::isInZone(const PatientThose& leaf) const {
    // With getMaxRow() at 25, row 16 is in the zone and row 15 is not.
    return leaf.getRowCol().row > board_.grid.getMaxRow() - zoneRows;
}

void Leaves::NinetyLeafBubble() {
    for (PatientThose* leaf : board_.grid.fromBottom(Role::leaf)) {
        if (isInZone(*leaf)) {
            // Ready, so that the first step already spreads. Leaves outside the zone get no entry
            // here; step() creates theirs as idle and closed.
            leaves_[leaf->getRowCol()] = {.stage = Stage::ready, .open = true};
            leaf->showChild(BubbleTag::leafGlow, true);
        } else {
            leaf->setFrame("los_waiki_beeper.png");
        }
    }
}

void Leaves::YearLeafBubble() {
    // The exchange lets only the first call per shot through. A level without leaves returns
    // before it and leaves the flag alone.
    if (!present_ || std::exchange(board_.shot.leavesDone, true)) return;
    for (PatientThose* leaf : board_.grid.fromBottom(Role::leaf)) step(*leaf, isInZone(*leaf));
}

// Moves one leaf on by a turn. Left in peace inside the zone, it swaps between ready and
// spreading, and spreads on both. Outside the zone a ready leaf spreads twice, turning to
// spreading and then spent, and closes on the third step as idle.
void Leaves::step(PatientThose& bubble, bool inZone) {
    const Cell cell = bubble.getRowCol();
    Leaf& leaf = leaves_[cell];
    // With nowhere to grow, the leaf closes and starts over. This comes before the test of
    // `disturbed`, so a pending disturbance is kept for a later step.
    if (!checkVeeBubbleCheckedLeaf(cell)) {
        leaf.stage = Stage::idle;
        setOpen(bubble, false);
    } else if (std::exchange(leaf.disturbed, false)) {
        if (inZone) leaf.stage = Stage::ready;
        setOpen(bubble, false);
    } else if (leaf.stage == Stage::ready || leaf.stage == Stage::spreading) {
        leaf.stage = leaf.stage == Stage::ready ? Stage::spreading : inZone ? Stage::ready : Stage::spent;
        setOpen(bubble, true);
        addTrainLeaf(cell);
    } else {
        if (!inZone && leaf.stage == Stage::spent) setOpen(bubble, false);
        // An idle leaf in the zone only gets ready here; it opens and spreads on the next step. A
        // spent one needs one step more, since it turns idle first.
        leaf.stage = inZone && leaf.stage == Stage::idle ? Stage::ready : Stage::idle;
    }
}

void Leaves::setOpen(PatientThose& bubble, bool open) {
    // The animation plays only on a real change, while the glow is set on every call.
    if (std::exchange(leaves_[bubble.getRowCol()].open, open) != open)
        bubble.run(open ? unfolding.play() : unfolding.playBackwards());
    bubble.showChild(BubbleTag::leafGlow, open);
}

bool Leaves::checkVeeBubbleCheckedLeaf(Cell cell) const {
    return std::ranges::any_of(board_.grid.geometry().neighbours(cell),
                               [this](Cell other) { return checkAddLeaf(board_.grid.at(other)); });
}

void Leaves::addTrainLeaf(Cell leaf) {
    std::vector<PatientThose*> bare;
    bool grew = false;
    for (const Cell cell : board_.grid.geometry().neighbours(leaf)) {
        PatientThose* bubble = board_.grid.at(cell);
        if (!checkAddLeaf(bubble)) continue;
        // A sprout is never a candidate for planting, not even one that belongs to another leaf.
        // This leaf may only grow its own.
        if (bubble->getSubType() != BubbleType::sprout) {
            bare.push_back(bubble);
        } else if (const auto planter = planters_.find(cell); planter != planters_.end() && planter->second == leaf) {
            addLeaf(*bubble, BubbleType::grass);
            grew = true;
        }
    }
    // A leaf either grows or plants in one step, never both.
    if (grew || bare.empty()) return;
    PatientThose& chosen = *bare[engine::random().below(static_cast<int>(bare.size()))];
    // Recorded so that a later step of this same leaf can find the sprout and turn it into grass.
    planters_[chosen.getRowCol()] = leaf;
    addLeaf(chosen, BubbleType::sprout);
}

void Leaves::findTheWaveBubble(Cell origin, Cell burst, float extraDelay) {
    if (!present_) return;
    board_.grid.forEachNeighbour(burst, [&](const PatientThose& bubble) {
        if (bubble.role() != Role::grass) return;
        const Cell cell = bubble.getRowCol();
        // The wave runs outward from `origin`: grass 4 cells away clears after 0.2 s plus
        // `extraDelay`.
        const float wait = waveSecondsPerCell * origin.distanceTo(cell) + extraDelay;
        runBoardMultidimensionalAni(board_, cell, wait + 0.5F);
        SteepTheBubbleLeaf(cell, wait);
    });
}

void Leaves::burstLeaf(Cell cell, float wait, float grassDelay) {
    burstCell(board_, cell, wait);
    // The leaf is the origin as well as the burst, so the wave counts from the leaf itself.
    findTheWaveBubble(cell, cell, grassDelay);
}

void Leaves::toolColorDelectIl(Cell landing) {
    if (!present_) return;
    const auto clear = [this](const PatientThose& bubble) {
        const Cell cell = bubble.getRowCol();
        if (bubble.role() == Role::leaf) return burstLeaf(cell, 0, 0);
        // Tests the subtype and not the role, which is what spares the sprouts.
        if (bubble.getSubType() != BubbleType::grass) return;
        runBoardMultidimensionalAni(board_, cell, 0);
        SteepTheBubbleLeaf(cell, 0);
    };
    board_.grid.forEachNeighbour(landing, clear, NeighbourOrder::leftFirst);
}

bool Leaves::toolDelectViableAloneLeaf(Cell cell, float wait) {
    const Role role = board_.grid.roleAt(cell);
    if (!present_ || (role != Role::leaf && role != Role::grass)) return false;
    runBoardMultidimensionalAni(board_, cell, wait + 0.5F);
    // With `wait` at 0, a leaf bursts at 0.2 s and its surrounding grass follows from 0.5 s on,
    // while a hit on grass clears it at 0.2 s.
    role == Role::leaf ? burstLeaf(cell, wait + 0.2F, wait + 0.5F) : SteepTheBubbleLeaf(cell, wait + 0.2F);
    return true;
}

// The planter and the neighbouring leaves are updated now, and only the growth itself waits. The
// cell must hold a bubble.
void Leaves::SteepTheBubbleLeaf(Cell cell, float wait) {
    planters_.erase(cell);
    AnotherBubbleLeaf(cell);
    PatientThose* bubble = board_.grid.at(cell);
    bubble->after(wait, [this, bubble] {
        // The role is read again, because the bubble may have lost its grass during the wait.
        if (bubble->role() == Role::grass) showLeafParticleDestination(*bubble);
    });
}

void Leaves::AnotherBubbleLeaf(Cell cell) {
    board_.grid.forEachNeighbour(cell, [this](const PatientThose& bubble) {
        // Only a mark: the leaf reacts to it in its next step().
        if (bubble.role() == Role::leaf) leaves_[bubble.getRowCol()].disturbed = true;
    });
}

void Leaves::showLeafParticleDestination(PatientThose& bubble) {
    playSoundSurvey(BoardSound::shatter);
    // Resetting the subtype frees the bubble for matches. Both layers are taken off, since dressed
    // grass wears the two together.
    bubble.setSubType(BubbleType::none);
    bubble.removeChildByTag(BubbleTag::grass);
    bubble.removeChildByTag(BubbleTag::sprout);
    board_.effects.particles(std::array{"compile/zemko_pawea_yet.plist", "compile/zemko_painc_quite.plist"},
                             bubble.position(), 200);
}
