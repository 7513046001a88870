#pragma once

#include <vector>

#include "board/bubble/bubble.h"
#include "board/rules/field.h"

struct Board;

/// The cells that an elf may strike, from the bottom up.
std::vector<Cell> getElvesMovePos(const Field& field);

/// An elf leaves its bubble when that bursts, and after the turn destroys a random bubble of the lowest rows. The turn
/// then ends a second time.
class Elves {
public:
    explicit Elves(Board& board) : board_(board) {}

    /// Puts elves on some of these bubbles.
    void settleOn(std::vector<PatientThose*> candidates);

    /// Releases an elf, which appears after `delay`.
    void showElvesMove(engine::Vec2 position, float delay);
    /// A shot or a resolution has begun: those released from now on wait for its end.
    void awaitSending();
    /// Sends those that wait after a while; any released later go at once.
    void sendAfter(float seconds);
    /// The level is won: none flies any more, and those out stay where they are.
    void dismiss();

private:
    /// Sends those that wait.
    void showElvesMovIng();
    /// Returns the time of the flight.
    float fly(engine::Rig& elf, Cell target);
    /// The arrival.
    void showElvesMovIngEnd(engine::Rig& elf, Cell target);
    void strike(Cell target);
    /// The elf of this place in the pool, stopped; a new one the first time.
    engine::Rig* poolElf(std::size_t slot);
    void endSending();

    Board& board_;
    /// The elves made so far, reused in order by the releases of each sending.
    std::vector<engine::Ref<engine::Rig>> pool_;
    std::vector<engine::Ref<engine::Node>> out_;
    std::vector<engine::Rig*> waiting_;
    int sendingsUnderWay_ = 0;
    bool sendingPassed_ = true;
};
