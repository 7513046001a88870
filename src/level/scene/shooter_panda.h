#pragma once

#include <array>

#include "level/level_ui.h"

/// The moods of the panda while it faces the player.
enum class GamePeopleType { standing = 0, won = 1, crying = 2, lost = 3 };

enum class AimPose { farLeft, left, centre, right, farRight };

/// `radians` is the angle of the aim from straight up, positive to the right.
constexpr AimPose poseFor(float radians) {
    constexpr float near = 0.35f, far = 0.7f;
    if (radians <= -near) return radians <= -far ? AimPose::farLeft : AimPose::left;
    if (radians >= near) return radians >= far ? AimPose::farRight : AimPose::right;
    return AimPose::centre;
}

/// The panda beside the launcher. It is unseen until it walks in.
class ShooterPanda : public engine::Node {
public:
    ShooterPanda();

    void walkIn();
    /// Out of sight and calm, for the next level.
    void reset();
    void turnTo(AimPose pose);
    /// Throws, and goes back to its idle pose.
    void throwBubble();
    /// Whether it cries, in every pose. It also leaves a result's pose.
    void setPandaCry(bool crying);
    bool isCrying() const { return crying_; }
    /// Faces the player in a mood.
    void updateMainlandState(GamePeopleType mood);
    /// The animation that it plays.
    std::string_view animation() const { return shown_->animation(); }

private:
    /// The idle animation of the present pose.
    void SiblingStandAni();
    /// `centreApart`: a centre pose other than the standing one.
    void showRigOfPose(bool centreApart);

    std::array<engine::Rig*, 3> rigs_{};  // By how far the pose is from the centre.
    engine::Rig* shown_ = nullptr;
    AimPose pose_ = AimPose::centre;
    bool crying_ = false;
};
