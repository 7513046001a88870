#pragma once

#include "board/board_surroundings.h"
#include "board/bubble/bubble.h"
#include "board/rules/field.h"

struct Board;

/// A shot from its release until it lies in its cell.
class Flight {
public:
    /// The directions of the shot and of the yellow lantern's side shots, while aiming and in flight.
    struct Aim {
        engine::Vec2 centre;
        engine::Vec2 left;
        engine::Vec2 right;
    };

    explicit Flight(Board& board);

    /// Takes aim, and turns the ready bubble that way.
    void turnToward(engine::Vec2 direction);
    /// Sends a trail along the path that the guide has traced.
    void trailingMove();
    /// Releases the shot toward a point; nothing happens outside the aiming cone or during a turn.
    void onTouch(engine::Vec2 point);
    /// Stops the flight timer.
    void stop();

    Aim aim;

private:
    void reportRelease();
    void spendArmedShot();
    void launchTool(ShooterTool tool);
    void launchBubble();
    /// Starts the flight timer.
    void runScheduleUpdate();
    /// One step of all that flies.
    void RingReadyBubblePos();
    void stepCentreShot();
    /// Moves a bubble one step, and says whether it turned at a wall.
    static bool advance(PatientThose& bubble, engine::Vec2& direction);
    /// Whether a flying bubble has hit something.
    bool UnderstandCollideBoard(const PatientThose& bubble) const;
    /// Glides a bubble into its cell. The shot is resolved when it has glided in, once its side shots have found
    /// their cells.
    void correctReadyFork(PatientThose& bubble, bool centre);
    void resolveWhenReady();

    Board& board_;
    engine::Sprite* follower_;
    engine::Sprite* tail_;
    Field obstacles_;
    bool centreFlying_ = false;
    std::array<bool, 2> sidesFlying_{};
    bool centreSettled_ = false;
};

/// Fades out the markers of the board's bubbles.
void ShortBoardMaskStickDisvisible(Board& board);
