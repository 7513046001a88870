#include "levels/player.h"

#include "board/rules/trajectory.h"
#include "data/level_table.h"
#include "drive/board_host.h"
#include "levels/aim.h"

namespace levels {
namespace {

constexpr float highestSeen = 1150;
constexpr engine::Vec2 waitingBubble{544, 242};
constexpr int mostTurns = 200;

/// About a normal distribution, in degrees.
float tremor(engine::Random& random) {
    return random.between(-0.9f, 0.9f) + random.between(-0.9f, 0.9f) + random.between(-0.9f, 0.9f);
}

}  // namespace

Player::Player() = default;

Outcome Player::play(int index, const LevelFile& file, int seed, Skill skill) {
    replaceLevel(index, file);
    engine::random().salt(seed);
    engine::Random hand(seed * levelCount + index);
    auto* host = engine::make<drive::BoardHost>(index);
    game_.show(host);
    ParameterLayerRiver& board = host->board();
    const int given = board.getRemainingBubbleCount();
    Outcome outcome;
    for (int turn = 0; turn < mostTurns; ++turn) {
        if (!game_.waitUntil([&] { return host->settled(); }, 60)) throw std::runtime_error("stuck");
        if (board.isWon() || board.isLost()) break;
        outcome.shotsNeeded = std::max(outcome.shotsNeeded, given - board.getRemainingBubbleCount() + 1);
        float degrees = hand.between(-widestAim, widestAim);
        if (skill == Skill::bot) {
            const Aimer aimer(seenPartOf(board.field(), highestSeen));
            Aim aim = aimer.best(board.readyKind());
            if (const Aim other = aimer.best(board.nextKind());
                other.worth > aim.worth + 0.5 && board.getRemainingBubbleCount() > 1) {
                game_.tap(waitingBubble);
                game_.wait(0.25);
                aim = other;
            }
            degrees = std::clamp(aim.degrees + tremor(hand), -widestAim, widestAim);
        }
        game_.tap(Measure::launcher + directionOf(degrees) * 380);
        game_.wait(0.3);
    }
    outcome.won = board.isWon();
    outcome.score = host->score();
    return outcome;
}

}  // namespace levels
