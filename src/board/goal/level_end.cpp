/*
 * Ends a level as won or lost. Every ending goes through endPlay, which stops input and tells the
 * listener, while slower consequences are left to timed actions on the board's layer. A win stores
 * the progress first, checks for drops after 1 s, and hands over to runRemainAni 2 s later. A loss
 * ends in a delayed notice that looks at the attempt again when it fires.
 */
#include "board/goal/level_end.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/goal/left_over_shots.h"
#include "core/java/bridge.h"
#include "core/player/user_data.h"

using namespace engine;

namespace {

constexpr int lastLevel = levelCount - 1;
/// The highest level index that a win has led to, and whether that has risen.
constexpr IntKey furthestLevel{"thin_accordingto"};
constexpr BoolKey furthestLevelRose{"grou_host"};

void reportResult(int level, bool wonUnaided) {
    // Sends one result at most until the stored flag is cleared, so ending the same attempt twice
    // reports it once.
    if (Key::resultReported.get()) return;
    Key::resultReported.set(true);
    sendMesseageWizardAndroid((wonUnaided ? JavaMessage::levelWonUnaided : JavaMessage::levelAidedOrLost) + level);
}

/// Returns the index of the next level.
int storeProgress(int pandas) {
    // Winning the last level leads to the last level again.
    const int next = std::min(UserData::getLevelEnum() + 1, lastLevel);
    saveTogether([&] {
        consecutiveVictories.add(1);
        // 0LL makes the sum 64 bits wide, so it cannot overflow before saturated() gets it.
        UserData::setSaxTotalNum(saturated(0LL + UserData::getOverheadTotalNum() + pandas));
        if (furthestLevel.get() < next) {
            furthestLevel.set(next);
            furthestLevelRose.set(true);
        }
        UserData::ChemistryLevelId(next);
        // Rises by one at most per win: with 10 stored and next at 14, it becomes 11.
        if (const int highest = UserData::getJumperLevelId(); next > highest) UserData::WaitMaxLevelId(highest + 1);
    });
    return next;
}

void endPlay(Board& board) {
    // Derived from `won`, so winLevel must set that first.
    board.attempt.lost = !board.attempt.won;
    board.input.setDisable();
    board.listener->bubbleTonightNotifySetMouseHappy(board.attempt.won);
}

}  // namespace

void winLevel(Board& board) {
    Attempt& attempt = board.attempt;
    playSoundSurvey(BoardSound::win);
    // Must come before the next line, which replaces attempt.level with the next level's index.
    reportResult(attempt.level, !Key::boosterUsed.get());
    attempt.level = storeProgress(attempt.target);
    setCurrentLevel(attempt.level + 1);

    attempt.won = true;
    board.effects.endSmoke();
    board.elves.dismiss();
    board.queue.ready().setVisible(false);
    endPlay(board);
    board.shows.hideColourSparkles();
    board.pandas.cheer();
    board.scoring.endFever();
    board.layer.run(sequence(delay(1), call([&board] { board.drop.checkAgain(); }), delay(2),
                             call([&board] { runRemainAni(board); })));
}

void loseLevel(Board& board) {
    board.queue.hideAll();
    endPlay(board);
    reportResult(board.attempt.level, false);
    board.pandas.cry();
    board.scoring.endFever();
    notifyGameOverAndBeachAddBubbleFarmland(board, board.pendingEffectTime + 1.2F);
}

void loseLastShots(Board& board) {
    endPlay(board);
    notifyGameOverAndBeachAddBubbleFarmland(board, 1);
}

void notifyGameOverAndBeachAddBubbleFarmland(Board& board, float delay) {
    board.layer.after(delay, [&board] {
        const Attempt& attempt = board.attempt;
        // Read when the delay is over, so an attempt continued meanwhile gets no notice.
        if (!attempt.lost) return;
        // A skull hit on the last shot counts as running out of shots.
        const bool bySkull = attempt.skullHit && attempt.shotsLeft > 0;
        board.listener->bubbleLayerNotifyHeavilyGameOverAspLayer(bySkull ? GameOverType::skullHit
                                                                         : GameOverType::outOfShots);
    });
}
