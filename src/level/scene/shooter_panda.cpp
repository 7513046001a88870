/*
 * Plays the shooter panda with three rigs, of which one is visible at a time. The pose picks the
 * rig by its distance from the centre, and `crying_` picks the animation. Pose changes, throws and
 * moods go through `showRigOfPose`, which clears what the last one left behind before a new
 * animation starts.
 */
#include "level/scene/shooter_panda.h"

#include <cstdlib>

using namespace engine;

namespace {

struct PoseRig {
    std::string_view file, idle, cryingIdle, toss, cryingToss;
};

/// The right-hand poses are the left-hand ones, mirrored.
constexpr std::array<PoseRig, 3> poseRigs{{
    {"boo_sickleave/due_cuit/bok_kaki_xilin1.skel", "standAni", "standCryAni", "putHandAni", "cryPutHandAni"},
    {"boo_sickleave/due_cuit/bok_kaki_xilin2.skel", "stand2_1Ani", "cryStand2_1Ani", "putHand2_1Ani",
     "cryPutHand2_1Ani"},
    {"boo_sickleave/due_cuit/bok_kaki_xilin3.skel", "stand3_2Ani", "cryStand3_2Ani", "putHand3_2Ani",
     "cryPutHand3_2Ani"},
}};
constexpr Vec2 standingPlace{363, 276}, belowScreen{363, -276};
/// The mirrored poses stand a little to the left of the others, and so do the centre's crying, winning and losing
/// poses, which never walk in with the standing one.
constexpr float leftShift = -3;
constexpr float throwSpeed = 2.5f, throwSeconds = 0.5f;
constexpr int backToIdleTag = 1;

int distanceFromCentre(AimPose pose) {
    // `farLeft` and `farRight` both give 2, `left` and `right` give 1, and `centre` gives 0, the
    // index into `rigs_` and `poseRigs`.
    return std::abs(static_cast<int>(pose) - static_cast<int>(AimPose::centre));
}

}  // namespace

ShooterPanda::ShooterPanda() {
    setName("shooter_panda");
    for (size_t i = 0; i < rigs_.size(); ++i) rigs_[i] = addRig(this, poseRigs[i].file);
    // Also sets `shown_`, which is null until a rig has been chosen.
    reset();
}

void ShooterPanda::walkIn() {
    setPosition(belowScreen);
    setVisible(true);
    run(moveTo(0.5f, standingPlace));
}

void ShooterPanda::reset() {
    setVisible(false);
    pose_ = AimPose::centre;
    setPandaCry(false);
}

void ShooterPanda::turnTo(AimPose pose) {
    // Aiming on within the same pose must not restart the idle animation or cut a throw short.
    if (pose == pose_) return;
    pose_ = pose;
    SiblingStandAni();
}

void ShooterPanda::throwBubble() {
    const PoseRig& rig = poseRigs[distanceFromCentre(pose_)];
    showRigOfPose(crying_);
    // Set after `showRigOfPose`, which puts the speed back to 1. Half a second at 2.5 covers 1.25
    // seconds of the animation.
    shown_->setTimeScale(throwSpeed);
    shown_->play(crying_ ? rig.cryingToss : rig.toss);
    after(
        throwSeconds, [this] { SiblingStandAni(); }, backToIdleTag);
}

void ShooterPanda::setPandaCry(bool crying) {
    crying_ = crying;
    // Starts the idle animation even if the mood is unchanged, which is how it ends a result's
    // pose.
    SiblingStandAni();
}

void ShooterPanda::updateMainlandState(GamePeopleType mood) {
    pose_ = AimPose::centre;
    // `crying_` is not changed here, so `isCrying` does not report the mood shown.
    showRigOfPose(mood != GamePeopleType::standing);
    switch (mood) {
        case GamePeopleType::standing: return shown_->loop(poseRigs.front().idle);
        case GamePeopleType::crying: return shown_->loop(poseRigs.front().cryingIdle);
        case GamePeopleType::won: return shown_->loop("passAni2");
        // The first part plays once, then the second loops.
        case GamePeopleType::lost: shown_->play("loseCryAni1_1"); return shown_->queueLoop("loseCryAni1_2");
    }
}

void ShooterPanda::SiblingStandAni() {
    const PoseRig& rig = poseRigs[distanceFromCentre(pose_)];
    showRigOfPose(crying_);
    shown_->loop(crying_ ? rig.cryingIdle : rig.idle);
}

void ShooterPanda::showRigOfPose(bool centreApart) {
    // Cancels a throw's pending return to idle, which would otherwise replace a result shown
    // within that half second.
    stopActions(backToIdleTag);
    shown_ = rigs_[distanceFromCentre(pose_)];
    for (Rig* rig : rigs_) rig->setVisible(rig == shown_);
    shown_->setFlippedX(pose_ > AimPose::centre);
    // `right`, `farRight` and a crying centre stand at -3; `left`, `farLeft` and the calm centre
    // stand at 0.
    const bool left = pose_ > AimPose::centre || (pose_ == AimPose::centre && centreApart);
    shown_->setPosition({left ? leftShift : 0, 0});
    shown_->setTimeScale(1);
}
