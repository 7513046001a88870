#pragma once

#include <array>

#include "board/rules/verdict.h"
#include "engine/scene/node.h"

struct Board;

/// Knows whether the turn is over. It runs the steps that end a turn, decides the level, and alone gives touch back.
///
/// A turn goes: `shotReleased`, `beginResolution`, `checkThingState`, and then by itself to its end. An effect that
/// plays without a shot starts at `beginResolution`. What outlasts a turn takes a `hold`.
class TurnEnd {
public:
    enum class Hold {
        effect,    ///< No touch and no loss: elves are out, or something else is still at work on the board.
        token,     ///< No running out of shots: two are on their way to or from the counter.
        addition,  ///< No touch and no loss: shots are being added.
    };

    explicit TurnEnd(Board& board);

    void shotReleased();
    /// The shot has stopped flying; somebody now owes a call of `checkThingState`.
    void shotEnded();
    /// The same, and forgets what the last resolution did.
    void beginResolution();
    /// Starts the closing steps after `delay`. Only the first call of a resolution counts.
    void checkThingState(float delay);
    /// Keeps the turn open for a blast, or for the wait before one, and then calls `next`. The closing steps start when
    /// the last of these waits is over, so lanterns may set each other off in any order.
    void awaitBlast(float seconds, engine::Callback next = {});

    void hold(Hold reason);
    void release(Hold reason);
    bool holds(Hold reason) const { return holds_[static_cast<int>(reason)] > 0; }

    bool shotInFlight() const { return phase_ == Phase::flying; }
    bool allowsTouch() const { return phase_ == Phase::over && !holds(Hold::effect) && !holds(Hold::addition); }

    /// Decides whether the level is won or lost.
    void GrandGameOver();
    /// Once a second: ends a turn that nobody has ended, and notices a win outside a turn.
    void updateCheckGameMay(float seconds);

private:
    enum class Phase { over, flying, resolving, closing };

    Verdict verdict() const;
    void stepSpecialKinds();
    void decide();
    /// Brings the ready bubble back after a tool's shot.
    void putShooterRight();
    /// A delay of nothing waits for no step.
    void afterOrNow(float seconds, engine::Callback callback);
    /// Outside a turn: decides the level, or lets the player shoot.
    void resume();
    /// The moment for the level's tip, once.
    void SearchingShowGuideType();
    /// Says that one panda is left, once.
    void checkAlmostSeafood();

    Board& board_;
    engine::Node* carrier_;
    Phase phase_ = Phase::over;
    std::array<int, 3> holds_{};
    int blastsAwaited_ = 0;
    float secondsWaited_ = 0;
    bool decisionPutOff_ = false;
    bool guideShown_ = false;
    bool oneLeftShown_ = false;
};
