/*
 * Runs the elves from their bubbles to their strikes. A released elf takes a rig from the pool and
 * stands in both out_ and waiting_; a sending empties waiting_ and gives each elf a target of its
 * own while there are enough. The first release puts a hold on the turn's end, and the last
 * sending to finish clears out_, lifts the hold and has the turn checked again. Sendings can
 * overlap, so they are counted.
 */
#include "board/kinds/elves.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/kinds/chains.h"
#include "board/kinds/clouds.h"
#include "board/kinds/diamonds.h"
#include "board/kinds/fog.h"
#include "board/kinds/shot_covers.h"
#include "board/kinds/stones.h"
#include "board/turn/removal.h"
#include "engine/anim/rig.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr int fewestElves = 6;
constexpr int rowsPerElf = 5;
constexpr std::size_t mostOut = 20;
constexpr int zoneRows = 10;
constexpr int elfZ = 10;
constexpr int sendingTag = 42;
constexpr float secondsPerUnit = 0.0015F;
constexpr float appearSeconds = 0.5F;
constexpr float strikeSeconds = 0.3F;

Rig* makeElf(float scale) {
    return make<Rig>("boo_sickleave/elves/elves.skel", "boo_sickleave/elves/elves.atlas", scale);
}

/// Whether an elf may strike this.
bool checkElvesDelect(Piece piece) {
    return piece.kind != BubbleType::none && !hasTrait(piece, Trait::refusesElves);
}

// Both coordinates lie between 18 and 40.
Vec2 placeInBubble() {
    const int x = 18 + engine::random().below(23);
    return {x, 18 + engine::random().below(23)};
}

/// Lets an elf wander about in its bubble.
void moveElvesAni(Node& elf) {
    // Each move ends by starting the next, which draws a new place every time; a repeated action
    // would keep the first one.
    elf.run(sequence(moveTo(0.8F, placeInBubble()), call([&elf] { moveElvesAni(elf); })));
}

// Takes the value out of the choices, so that no two elves get the same one. The choices must not
// be empty; both callers test that first.
template <class T>
T takeRandom(std::vector<T>& choices) {
    const auto chosen = choices.begin() + engine::random().below(static_cast<int>(choices.size()));
    const T value = *chosen;
    choices.erase(chosen);
    return value;
}

}  // namespace

std::vector<Cell> getElvesMovePos(const Field& field) {
    std::vector<Cell> cells = field.occupied();
    // Row numbers grow downwards. With the lowest row at 25, rows 16 to 25 stay and row 15 is
    // dropped.
    std::erase_if(cells, [&, lowest = field.lowestRow()](Cell cell) {
        return cell.row <= lowest - zoneRows || !checkElvesDelect(field.at(cell));
    });
    std::ranges::stable_sort(cells, std::greater(), &Cell::row);
    return cells;
}

void Elves::settleOn(std::vector<PatientThose*> candidates) {
    // 20 rows in use give 5, raised to the minimum of 6; 40 rows give 9. Fewer settle when the
    // candidates run out.
    for (int left = std::max(fewestElves, board_.grid.rowsInUse() / rowsPerElf + 1); left > 0 && !candidates.empty();
         --left) {
        PatientThose* bubble = takeRandom(candidates);
        bubble->setSubType(BubbleType::elf);
        Rig* elf = bubble->wear(makeElf(1.05F), number(BubbleType::elf), placeInBubble());
        elf->loop("1_idle");
        moveElvesAni(*elf);
    }
}

void Elves::showElvesMove(Vec2 position, float wait) {
    // With 20 elves out, a further release is ignored.
    if (out_.size() == mostOut) return;
    // Once the level is won an elf still appears, but none flies and the turn waits for none.
    if (out_.empty() && !board_.attempt.won) board_.turnEnd.hold(TurnEnd::Hold::effect);
    playSoundSurvey(BoardSound::elfAppears);
    Rig* elf = poolElf(out_.size());
    // The number of elves out is the next free slot, so it must be read before this elf is added
    // to out_.
    out_.emplace_back(elf);
    waiting_.push_back(elf);
    elf->play("2_hit");
    elf->queueLoop("animation");
    elf->setPosition(position);
    elf->setScale(0.5F);
    elf->setVisible(false);
    elf->run(sequence(delay(wait), show(), scaleTo(0.3F, 2.5F), scaleTo(0.2F, 1.5F)));
    // The sending has already passed, so this elf needs one of its own. The extra 0.5 seconds
    // cover the two scalings of 0.3 and 0.2.
    if (sendingPassed_ && !board_.attempt.won) sendAfter(wait + appearSeconds);
}

void Elves::awaitSending() {
    // Calls off a sending that is still scheduled, which is why sendAfter gives its timer a tag.
    board_.layer.stopActions(sendingTag);
    sendingPassed_ = false;
}

void Elves::sendAfter(float seconds) {
    board_.layer.after(
        seconds, [this] { showElvesMovIng(); }, sendingTag);
}

// Slots are asked for in order from 0 and the pool never shrinks, so a new rig always lands at the
// index asked for.
Rig* Elves::poolElf(std::size_t slot) {
    if (slot < pool_.size()) {
        pool_[slot]->stopAllActions();
        return pool_[slot].get();
    }
    return pool_.emplace_back(board_.layer.addChild(makeElf(1), elfZ)).get();
}

void Elves::dismiss() {
    waiting_.clear();
}

void Elves::showElvesMovIng() {
    // Set even when nobody waits, so that elves released later send themselves.
    sendingPassed_ = true;
    if (waiting_.empty()) return;
    std::vector<Cell> targets = getElvesMovePos(board_.grid.field());
    float longest = 0;
    // The list is emptied before the flights begin; an elf released from now on belongs to the
    // next sending.
    for (Rig* elf : std::exchange(waiting_, {}))
        if (!targets.empty()) longest = std::max(longest, fly(*elf, takeRandom(targets)));
    ++sendingsUnderWay_;
    // Waits for the longest flight and its strike, so one timer ends the whole sending.
    board_.layer.after(longest + strikeSeconds, [this] { endSending(); });
}

float Elves::fly(Rig& elf, Cell target) {
    const Vec2 goal = board_.grid.centre(target);
    // A distance of 1000 units takes 1.5 seconds.
    const float seconds = elf.position().distanceTo(goal) * secondsPerUnit;
    elf.loop("animation");
    elf.run(sequence(show(), moveTo(seconds, goal), call([this, &elf, target] { showElvesMovIngEnd(elf, target); })));
    ParticleSystem* trail = board_.effects.particle("compile/zemko_pache_tie.plist", elf.position(), elfZ - 1);
    trail->setDuration(seconds);
    trail->run(moveTo(seconds, goal));
    return seconds;
}

void Elves::showElvesMovIngEnd(Rig& elf, Cell target) {
    playSoundSurvey(BoardSound::elfStrikes);
    elf.play("4_last");
    elf.run(sequence(delay(strikeSeconds), hide()));
    // What has taken the target's place during the flight is spared.
    if (!checkElvesDelect(board_.grid.pieceAt(target))) return;
    board_.turn.tally.pandasFreed += board_.pandas.boardScientistAni(target, strikeSeconds);
    strike(target);
}

// The cases that return leave the clearing to the routine of that kind. A laser goes straight to
// the common burst, and everything else gets the board animation before it.
void Elves::strike(Cell target) {
    switch (board_.grid.roleAt(target)) {
        case Role::key: return burstKey(board_, target, strikeSeconds);
        case Role::goodCover: return burstGoodCover(board_, target, strikeSeconds, strikeSeconds);
        case Role::diamond: return shatterDiamond(board_, target);
        case Role::fog: return deleteMiddlewareBubble(board_, target);
        case Role::cloud: return deleteCloudStringAni(board_, target, strikeSeconds);
        case Role::stone: return deleteDereferenceBubbleAni(board_, target, strikeSeconds);
        case Role::laser: break;
        default: runBoardMultidimensionalAni(board_, target, 0.7F);
    }
    burstCell(board_, target, strikeSeconds);
}

void Elves::endSending() {
    // Of two overlapping sendings the first to end brings the count from 2 to 1 and leaves the
    // rest to the second. Elves still waiting put the end off as well.
    if (--sendingsUnderWay_ > 0 || !waiting_.empty() || board_.attempt.won) return;
    // Those that flew have hidden themselves; one that found no target stays where it appeared until its place in
    // the pool is taken again.
    out_.clear();
    board_.turnEnd.beginResolution();
    board_.turnEnd.release(TurnEnd::Hold::effect);
    board_.turnEnd.checkThingState(0.3F);
}
