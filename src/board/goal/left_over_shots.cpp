/*
 * Fires the shots that are left into the sky for points, then calls for the win display and the
 * win panel. All bubbles and labels are made in one go, and growing delays in their actions spread
 * them out. While these run, a bubble takes its shot off the counter as it leaves, and its label
 * adds the points after rising.
 */
#include "board/goal/left_over_shots.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/goal/extra_shots.h"
#include "board/setup/attempt_setup.h"
#include "board/turn/removal.h"
#include "core/player/user_data.h"
#include "core/screen.h"
#include "data/level_table.h"
#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr BoolKey risingPoints{"bRemainScoreNew"};
constexpr int lastLevelWithoutPromo = 4;
constexpr float secondsBetweenShots = 0.1F;
constexpr float secondsPerUnit = 0.0009F;
constexpr int firstShotZ = 100;
constexpr int pointsZ = 20;

Vec2 placeInTheSky() {
    // Gives x from 50 to 659, and y from 550 to 1259 on a tall screen or 1179 on others.
    const int x = engine::random().below(610) + 50;
    return {x, engine::random().below(isTallScreen() ? 710 : 630) + 550};
}

/// Takes one shot off the counter.
void UpdateRemainingBubbleToken(Board& board) {
    playSoundSurvey(BoardSound::leftOverShot);
    board.attempt.shotsLeft = std::max(board.attempt.shotsLeft - 1, 0);
    reportShotsLeft(board);
}

/// Calls for the win display.
void notifyShowDiscoverLayer(Board& board) {
    board.listener->YourselfLayerNotifyShowWinRowset();
}

/// Calls for the win panel.
void notifyShowPassMatch(Board& board) {
    board.listener->bubbleInsteadNotifyShowPassHash(0);
}

void fireLeftOver(Board& board, int index, BubbleType colour) {
    const float start = secondsBetweenShots * static_cast<float>(index);
    const Vec2 goal = placeInTheSky();
    // Time grows with distance, so all bubbles fly equally fast: 500 units take 0.45 seconds.
    const float flight = secondsPerUnit * goal.distanceTo(ShooterQueue::nextPlace);

    PatientThose* bubble = board.layer.addChild(PatientThose::initWithType(colour), firstShotZ - index);
    bubble->setPosition(ShooterQueue::nextPlace);
    // The first bubble takes the place of the hidden next one and shows at once. Later ones appear
    // halfway through their wait: index 4 shows at 0.2 seconds and leaves at 0.4.
    bubble->setVisible(index == 0);
    bubble->run(sequence(delay(start / 2), show(), delay(start / 2),
                         call([&board] { UpdateRemainingBubbleToken(board); }), moveTo(flight, goal),
                         popFrames().play(), call([&board, bubble] { showBubbleParticleJumper(board, *bubble); }),
                         removeSelf()));

    const int points = leftOverShotPoints(index, risingPoints.get());
    DigitLabel* label = board.effects.pointsLabel(pointsZ);
    label->setText(std::to_string(points));
    label->setPosition(goal);
    label->setScale(2);
    // Waits for start plus flight, so the points appear where and when the bubble pops; the score
    // follows 1.3 seconds later.
    label->run(sequence(risePoints(start + flight, 1, [&board, points] { board.scoring.CrowUpdateScoreNum(points); }),
                        removeSelf()));
}

}  // namespace

void runRemainAni(Board& board) {
    Attempt& attempt = board.attempt;
    board.queue.ready().setVisible(false);
    // The next bubble is the first to fly; the third waits where it is.
    if (attempt.shotsLeft > 0) board.queue.next().setVisible(false);
    initStartBubbleEnd_to_end(attempt, loadLevel(attempt.level));
    if (UserData::getJumperLevelId() > lastLevelWithoutPromo) board.scene->ShowCrosstabOtherBtnNode();

    // The loop and the closing delay both need the full count, which the queued actions lower only
    // later.
    for (int index = 0; index < attempt.shotsLeft; ++index)
        fireLeftOver(board, index, index == 0 ? board.queue.next().getType() : attempt.randomColour());
    // With 10 shots the display comes after 1.5 seconds and the panel 3 seconds after it; with
    // none, the display comes after 0.5.
    board.layer.run(sequence(delay(secondsBetweenShots * static_cast<float>(attempt.shotsLeft) + 0.5F),
                             call([&board] { notifyShowDiscoverLayer(board); }), delay(3),
                             call([&board] { notifyShowPassMatch(board); })));
}
