#include "board/setup/attempt_setup.h"

#include "board/board.h"
#include "board/setup/grid_builder.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"
#include "data/level_table.h"

namespace {

/// From this many plays on, the count starts again.
constexpr int mostPlaysCounted = 190;
constexpr int firstTierReportingArt = 11;
constexpr int lastLevelReportingArt = 4;

/// Counts this play of the level, and returns how many came before it.
int countPlay(int level) {
    const auto key = Key::levelPlays(level + 1);
    const int before = key.get() >= mostPlaysCounted ? 1 : std::max(key.get(), 0);
    key.set(before + 1);
    return before;
}

/// Says once for each of the first levels which bubble art the player sees.
void reportBubbleArt(const BoardOptions& options, int level) {
    if (options.contentTier < firstTierReportingArt || level < 1 || level > lastLevelReportingArt) return;
    const auto reported = BoolKeys{options.newBubbleArt ? "lak_bang_matchnew%d" : "lak_bang_match%d"}(level + 1);
    if (reported.get()) return;
    reported.set(true);
    sendStatistics(reported.name);
}

/// Takes the shots, the lanterns' rates and the shooter's order for this play from the level's settings file.
void readXMLData(Board& board, int index) {
    const LevelSettings settings = loadLevelSettings(index);
    board.attempt.shotsLeft = settings.shots;
    board.attempt.bombFill = settings.bombFill;
    const std::size_t play = countPlay(index);
    board.queue.setOrder(play < settings.orders.size() ? settings.orders[play] : std::vector<BubbleType>{});
}

/// Everything but the nodes.
void initGameData(Board& board, int index, const Level& level) {
    UserData::setScore(0);
    Key::boosterUsed.set(false);
    Key::resultReported.set(false);

    Attempt& attempt = board.attempt;
    attempt.level = index;
    attempt.target = level.header.pandas;
    initStartBubbleEnd_to_end(attempt, level);
    board.pandas.prepare();
    readXMLData(board, index);
    board.grid.FridgeBubbleTotalHeight(level);
    board.shot.lowestRow = static_cast<int>(level.rows.size()) - 1;

    board.listener->bubbleLayerNotifyUpdateRemainingBubbleToken(attempt.shotsLeft, false);
    board.input.setEnable();
    reportBubbleArt(board.options, index);
}

}  // namespace

void initStartBubbleEnd_to_end(Attempt& attempt, const Level& level) {
    attempt.colours = coloursOfLevel(level);
    attempt.startColourCount = static_cast<int>(attempt.colours.size());
}

void startAttempt(Board& board, int levelIndex) {
    const Level level = loadLevel(levelIndex);
    initGameData(board, levelIndex, level);
    initTheBoard(board, level);
    board.queue.initBostonPaoPao();
    board.queue.initReadyFlagPao();
}
