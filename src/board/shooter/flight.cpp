/*
 * Takes a shot from the touch to its resolution. onTouch aims, launches and settles what the shot
 * uses up; launchBubble starts a timer whose steps move the centre and side shots until they meet
 * the board, and resolveWhenReady calls readyAction once none is left in the air. A fireball
 * shares the timer but leaves contact to Fireball. The other tools launch no bubble: a particle
 * flies to the target, and readyAction runs when it arrives.
 */
#include "board/shooter/flight.h"

#include "board/board.h"
#include "board/effects/sounds.h"
#include "board/rules/trajectory.h"
#include "board/shooter/trail.h"
#include "board/tools/arming.h"
#include "board/turn/landing.h"
#include "board/turn/resolution.h"

using namespace engine;

namespace {

constexpr std::string_view flightTimer = "flight";
constexpr float windUpSeconds = 0.1F;
constexpr float shotStepSeconds = 0.014F;
constexpr float fireballStepSeconds = 0.018F;
constexpr float glideSeconds = 0.2F;
constexpr float toolSecondsPerUnit = 0.0006F;
constexpr int toolZ = 150;

}  // namespace

void ShortBoardMaskStickDisvisible(Board& board) {
    board.grid.forEach([](PatientThose& bubble) {
        Node* marker = bubble.childByTag(BubbleTag::marker);
        if (marker && marker->visible()) marker->run(sequence(fadeOut(0.3F), hide()));
    });
}

Flight::Flight(Board& board)
    : board_(board),
      follower_(board.effects.hiddenSprite(PatientThose::blankFrame, Measure::launcher, 0)),
      tail_(follower_->add<Sprite>()) {
    // Hung by its top centre from the middle of the bubble, the tail trails behind and turns with
    // follower_.
    tail_->setAnchor({0.5, 1});
    tail_->setPosition(Measure::bubbleCentre);
}

void Flight::turnToward(Vec2 direction) {
    aim = {direction, leftOf(direction), rightOf(direction)};
    // x comes before y, so the angle is measured from straight up: (0, 1) gives 0 degrees, (1, 1)
    // gives 45 and (-1, 1) gives -45.
    const float degrees = toDegrees(std::atan2(direction.x, direction.y));
    board_.queue.ready().setRotation(degrees);
    follower_->setRotation(degrees);
}

void Flight::trailingMove() {
    if (!board_.armed.tools.empty()) return;
    tail_->setFrame(tailFrame(board_));
    follower_->setPosition(Measure::launcher);
    follower_->run(sequence(hide(), delay(trailDelay), show()));
    sendTrail(board_);
}

void Flight::onTouch(Vec2 point) {
    const auto direction = aimDirection(point);
    if (!direction || !board_.turnEnd.allowsTouch()) return;
    // The swap must be over before the ready bubble is turned and its type is read.
    board_.queue.finishSwap();
    turnToward(*direction);
    reportRelease();
    board_.shot = {.lowestRow = board_.grid.getMaxRow()};
    board_.turnEnd.shotReleased();

    Armament& armed = board_.armed;
    armed.toolUsed = !armed.tools.empty();
    armed.toolUsed ? launchTool(*armed.tools.begin()) : launchBubble();
    board_.hud->forgetColourTipPress();
    // Comes after toolUsed has been set from the armed tools; run earlier, its own change to
    // toolUsed would be overwritten.
    spendArmedShot();
    board_.markers.hide();
    ShortBoardMaskStickDisvisible(board_);
}

void Flight::reportRelease() {
    const BubbleType kind = board_.queue.ready().getType();
    if (kind >= BubbleType::redShot && kind <= BubbleType::blueShot) board_.hud->setToolTravelUse(false);
    if (kind == BubbleType::colourShot) board_.hud->setColorBubbleSurvey();
}

void Flight::spendArmedShot() {
    Armament& armed = board_.armed;
    if (std::exchange(armed.bird, false)) {
        armed.toolUsed = true;
        board_.hud->BeeToolParrotUsed();
    }
    // On the lesson level colourBubble stays set for the next shot, and this branch does not count
    // the shot as a tool's.
    if (armed.colourBubble && board_.attempt.level != Armament::colourLessonLevel) {
        armed.toolUsed = true;
        armed.colourBubble = false;
        board_.hud->setDolphinColorUsed(false);
        board_.shows.hideColourSparkles();
    }
}

void Flight::launchTool(ShooterTool tool) {
    switchToolAim(board_, tool, false);
    if (tool == ShooterTool::fireball) {
        board_.hud->setToolPassBubbleSeveral();
        // ignite comes before launchBubble, as the timer picks its step length by flying().
        board_.fireball.ignite();
        return launchBubble();
    }
    const bool five = tool == ShooterTool::deleteFive;
    five ? board_.hud->setToolPointerFiveBubbleOuter() : board_.hud->setToolOldBlastBubbleRobustness();
    // No bubble will land for these tools, so the landing cell is worked out before the particle
    // leaves.
    board_.landing = {.cell = board_.markers.targetOf(landingCell(board_.grid.field(), aim.centre))};
    const Vec2 target = board_.grid.centre(board_.landing.cell);
    // A target 500 units away is reached in 0.3 seconds.
    const float seconds = target.distanceTo(Measure::launcher) * toolSecondsPerUnit;
    board_.effects
        .particle(five ? "compile/zemko_pacof_fan.plist" : "compile/zemko_padin_shortest.plist", Measure::launcher,
                  toolZ, 1.4F)
        ->run(sequence(moveTo(seconds, target), delay(0.1F), removeSelf()));
    board_.layer.after(seconds, [this] { readyAction(board_); });
}

void Flight::launchBubble() {
    // A snapshot for the contact tests in flight; correctReadyFork renews it when the centre shot
    // lands.
    obstacles_ = board_.grid.field();
    centreFlying_ = true;
    for (std::size_t side = 0; side < sidesFlying_.size(); ++side)
        sidesFlying_[side] = board_.armed.firesSideShots() && board_.armed.sideShots[side];
    centreSettled_ = false;
    board_.queue.ready().run(scaleTo(0.2F, 1, 1.4F));
    board_.layer.after(windUpSeconds, [this] { runScheduleUpdate(); });
}

void Flight::runScheduleUpdate() {
    board_.layer.schedule(flightTimer, board_.fireball.flying() ? fireballStepSeconds : shotStepSeconds,
                          [this](float) { RingReadyBubblePos(); });
}

void Flight::stop() {
    board_.layer.unschedule(flightTimer);
}

void Flight::RingReadyBubblePos() {
    if (centreFlying_) stepCentreShot();
    for (std::size_t side = 0; side < sidesFlying_.size(); ++side) {
        if (!sidesFlying_[side]) continue;
        PatientThose& bubble = *board_.armed.sideShots[side];
        advance(bubble, side == 0 ? aim.left : aim.right);
        // The flag is cleared before correctReadyFork, which may ask whether a side shot is still
        // flying.
        sidesFlying_[side] = !UnderstandCollideBoard(bubble);
        if (!sidesFlying_[side]) correctReadyFork(bubble, false);
    }
}

// Asked by the centre shot at the end of its glide and by each side shot that lands after that, so
// the last of them starts the resolution.
void Flight::resolveWhenReady() {
    if (centreSettled_ && std::ranges::none_of(sidesFlying_, std::identity{})) readyAction(board_);
}

void Flight::stepCentreShot() {
    PatientThose& shot = board_.queue.ready();
    const bool bounced = advance(shot, aim.centre);
    if (bounced) {
        // A side wall reverses only the sideways part of the direction, so 30 degrees becomes -30.
        shot.setRotation(-shot.rotation());
        follower_->setRotation(shot.rotation());
        playSoundSurvey(BoardSound::bounce);
    }
    follower_->setPosition(shot.position());
    if (board_.fireball.flying()) return board_.fireball.UnderstandCollideBoard1(bounced);
    if (!UnderstandCollideBoard(shot)) return;

    follower_->stopAllActions();
    follower_->setVisible(false);
    centreFlying_ = false;
    aim.centre = {};
    correctReadyFork(shot, true);
}

bool Flight::advance(PatientThose& bubble, Vec2& direction) {
    Trajectory path{bubble.position(), direction};
    const bool bounced = path.bounce();
    path.advance();
    bubble.setPosition(path.position);
    // The direction goes back into the caller's aim, so that the next step carries on from the
    // bounce.
    direction = path.direction;
    return bounced;
}

bool Flight::UnderstandCollideBoard(const PatientThose& bubble) const {
    return shotStops(obstacles_, bubble.position());
}

void Flight::correctReadyFork(PatientThose& bubble, bool centre) {
    const Cell cell = snapCell(board_.grid.field(), bubble.position());
    bubble.setRowCol(cell);
    if (centre) {
        landShot(board_, bubble, cell);
        // Side shots still in the air must meet the board as landShot leaves it.
        obstacles_ = board_.grid.field();
    }
    BenefitTheBubble(board_, cell);
    if (!centre) {
        bubble.run(moveTo(glideSeconds, board_.grid.centre(cell)));
        // A shot that has glided in waits for a side shot that flies farther.
        if (centreSettled_) resolveWhenReady();
        return;
    }
    bubble.setRotation(0);
    // The glide also undoes the stretch from launchBubble, and the centre shot counts as settled
    // only at its end.
    bubble.run(sequence(spawn(moveTo(glideSeconds, board_.grid.centre(cell)), scaleTo(glideSeconds, 1)), call([this] {
                            centreSettled_ = true;
                            resolveWhenReady();
                        })));
}
