#pragma once

#include <string>
#include <vector>

#include "board/rules/trajectory.h"
#include "engine/ui/sprite.h"

struct Board;

/// The marching dots that show where a shot will go, and the marker on the cell where it will land.
class AimGuide {
public:
    explicit AimGuide(Board& board);

    /// Works out the landing and the bounces of a shot in this direction, without showing anything.
    void trace(engine::Vec2 direction);
    void draw(engine::Vec2 direction);
    void hideLine();
    /// Gives the dots and the scene's arrow the look of the kind on the launcher. `arming`: an armed tool counts.
    void updateLine(BubbleType kind, bool arming);

    /// Of the last trace.
    Cell landing() const { return landing_; }
    const std::vector<engine::Vec2>& bounces() const { return centrePath_.bounces; }
    /// The last guide showed a fireball running into a wall, which it must not. Hiding the guide does not forget it.
    bool fireballMeetsWall() const { return fireballMeetsWall_; }
    BubbleType dotColour() const { return dotColour_; }

private:
    /// The dots of one ray, made as they are needed.
    using Ray = std::vector<engine::Sprite*>;

    /// Draws the ray of the shot itself.
    void auxiliaryDigest(engine::Vec2 direction);
    /// Draw those of its side shots.
    void auxiliaryDigestLeft(engine::Vec2 direction) { drawSideRay(left_, leftOf(direction)); }
    void auxiliaryDigestRight(engine::Vec2 direction) { drawSideRay(right_, rightOf(direction)); }
    void drawSideRay(Ray& ray, engine::Vec2 direction);
    /// Shows the dots of a path and sets them marching.
    void lineMoveAni(Ray& ray, const GuidePath& path);

    Board& board_;
    Ray centre_;
    Ray left_;
    Ray right_;
    engine::Node* wallMarker_;
    engine::Node* landingMarker_;
    GuidePath centrePath_;
    Cell landing_;
    std::string dotFrame_ = "rea_cli_token2.png";
    BubbleType dotColour_ = BubbleType::red;
    bool fireballMeetsWall_ = false;
};
