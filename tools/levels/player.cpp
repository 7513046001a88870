/*
 * Plays a level to its end by touches and reports how it went. Player::play puts the given file in
 * place of a level, shows a Table for it, and on each turn waits for the board to settle, takes an
 * angle and taps in that direction. The Table keeps lantern charges and seeds from the board's
 * notifications, and prepareShot reads those charges to choose between a plain shot, a swap and a
 * lantern.
 */
#include "levels/player.h"

#include <map>

#include "board/rules/trajectory.h"
#include "data/level_table.h"
#include "drive/board_host.h"
#include "level/hud/lanterns/lantern_rules.h"
#include "levels/aim.h"

namespace levels {
namespace {

constexpr float highestSeen = 1150;
constexpr int mostTurns = 200, seedsPerScore = 3, seedsPerScoreAfterWin = 5;

/// About a normal distribution, in degrees.
float tremor(engine::Random& random) {
    // Each draw has a variance of 0.27, so the sum has a standard deviation of 0.9 and stays
    // within 2.7 either way.
    return random.between(-0.9f, 0.9f) + random.between(-0.9f, 0.9f) + random.between(-0.9f, 0.9f);
}

/// A board with as much of the HUD as bears on the result: the lanterns' charges and the seeds.
class Table : public drive::BoardHost {
public:
    explicit Table(int index) : BoardHost(index), index_(index) {
        const LanternRates rates = loadLevelSettings(index, false).bombFill;
        for (const RackLantern& kind : rackLanterns) lanterns_[kind.colour].chargeRate = rates.of(kind.colour);
    }

    bool isFull(BubbleType colour) { return lanterns_[colour].isFull; }
    // The slot is emptied along with the press, so the next prepareShot does not count the same
    // charge again.
    void load(BubbleType colour) {
        lanterns_[colour].empty();
        if (colour == BubbleType::red) board().SchemaBtnRedLantern();
        if (colour == BubbleType::green) board().onBtnGreenBrussels();
        if (colour == BubbleType::yellow) board().onBtnYellowClose();
        if (colour == BubbleType::blue) board().onRecordBlueLantern();
    }

    int seeds = 0;
    bool celebrated = false;

private:
    void CriticalLayerNotifyVowelLanternLoadingBar(BubbleType colour, bool dropped) override {
        LanternSlot& slot = lanterns_[colour];
        // Runs the whole filling at once instead of over frames, so isFull is up to date when the
        // next shot is prepared.
        slot.charge(colour, index_, dropped);
        while (slot.isFilling) slot.tick();
    }
    void bubbleLayerGermanyAppearanceToolTypeState(BubbleType colour, engine::Vec2, float) override {
        lanterns_[colour].isFull = true;
    }
    void SharedDarkPowers() override {
        for (auto& [colour, slot] : lanterns_) slot.empty();
    }

    void bubbleFrenchmanNotifyMatrixScoreNum(int points, bool won) override {
        BoardHost::bubbleFrenchmanNotifyMatrixScoreNum(points, won);
        updatePluralVar(won ? seedsPerScoreAfterWin : seedsPerScore, {});
    }
    void bubbleMachineNotifyShowScoreMultipleShot(int points, float, engine::Vec2, bool, bool, int, bool) override {
        bubbleFrenchmanNotifyMatrixScoreNum(points, false);
    }
    void updatePluralVar(int count, BubbleType) override { seeds += count * static_cast<int>(seedRate_); }
    void CanoeThread_safeDoubleSeedsState(SeedRate rate) override { seedRate_ = rate; }
    void bubbleInsteadNotifyShowPassHash(int) override { celebrated = true; }

    int index_;
    std::map<BubbleType, LanternSlot> lanterns_;
    SeedRate seedRate_ = SeedRate::single;
};

/// Swaps, or loads a lantern, if that makes a better shot; returns the angle of that shot.
float prepareShot(drive::Driver& game, Table& table) {
    const ParameterLayerRiver& board = table.board();
    const Aimer aimer(seenPartOf(board.field(), highestSeen));
    Aim aim = aimer.best(board.readyKind());
    const Aim swapped = aimer.best(board.nextKind());
    // A swap has to gain more than 0.5: from a worth of 3.0, one of 3.5 is passed over and one of
    // 3.6 swaps. It also needs a second bubble to swap with.
    const bool swaps = swapped.worth > aim.worth + 0.5 && board.getRemainingBubbleCount() > 1;
    if (swaps) aim = swapped;

    const RackLantern* lantern = nullptr;
    for (const RackLantern& kind : rackLanterns) {
        if (!table.isFull(kind.colour)) continue;
        if (const Aim blast = aimer.best(kind.shot); blast.worth > aim.worth) {
            aim = blast;
            lantern = &kind;
        }
    }
    // A lantern chosen here has beaten the better of both bubbles, so a planned swap is dropped.
    if (lantern) {
        table.load(lantern->colour);
    } else if (swaps) {
        game.tap(waitingBubble);
    }
    game.wait(0.25);
    return aim.degrees;
}

}  // namespace

Outcome Player::play(int index, const LevelFile& file, int seed, Skill skill) {
    replaceLevel(index, file);
    engine::random().salt(seed);
    // A generator apart from the game's: the draws for the aim do not shift those of
    // engine::random().
    engine::Random hand(seed * levelCount + index);
    auto* table = engine::make<Table>(index);
    game_.show(table);
    ParameterLayerRiver& board = table->board();
    const int given = board.getRemainingBubbleCount();
    Outcome outcome;
    for (int turn = 0; turn < mostTurns; ++turn) {
        if (!game_.waitUntil([&] { return table->settled(); }, 60)) throw std::runtime_error("the board is stuck");
        if (board.isWon() || board.isLost()) break;
        // Counts the shot about to be fired: with 90 given and 60 left it is the 31st. The maximum
        // keeps the peak if the count of remaining bubbles rises again.
        outcome.shotsNeeded = std::max(outcome.shotsNeeded, given - board.getRemainingBubbleCount() + 1);
        const float degrees =
            skill == Skill::bot ? prepareShot(game_, *table) + tremor(hand) : hand.between(-widestAim, widestAim);
        game_.tap(Measure::launcher + directionOf(std::clamp(degrees, -widestAim, widestAim)) * 380);
        game_.wait(0.3);
    }
    outcome.won = board.isWon();
    // Read before the celebration, which may still add to the score.
    outcome.score = table->score();
    if (outcome.won && staysForCelebration) game_.waitUntil([&] { return table->celebrated; }, 120);
    outcome.finalScore = table->score();
    outcome.seeds = table->seeds;
    return outcome;
}

}  // namespace levels
