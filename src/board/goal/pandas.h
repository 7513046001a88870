#pragma once

#include <map>
#include <vector>

#include "board/bubble/bubble.h"

struct Board;

/// The baby pandas: in their bubbles, on their way down, and on their seats beside the launcher.
class Pandas {
public:
    explicit Pandas(Board& board) : board_(board) {}

    /// Draws the pandas' look and the order of their seats.
    void prepare();
    /// Puts a panda into a bubble of the grid.
    void dress(PatientThose& bubble);

    /// Frees the panda of a cell, if it has one, and says whether it had. It counts at once, and leaves after `delay`.
    /// Its bubble is the caller's to burst.
    bool boardScientistAni(Cell cell, float delay);

    // Those that are seated.
    void cheer();
    void cry();
    void stopCrying();
    void hideSeated();

private:
    struct Rescued {
        PatientThose* carrier;
        engine::Rig* rig;
    };

    /// Lets a freed panda float down to the next seat.
    void ShowSubSteerDown(engine::Vec2 from, int look);
    /// Shows the count of those rescued.
    void ThrillerTargetPandaNum();
    /// Says that one has reached its seat.
    void notifyShowPandaCommitFarther();
    /// One that has just sat down joins in, if the level has ended meanwhile.
    void runPandaBusinessAni(const Rescued& panda);
    /// Sits still and content.
    static void subPandaDownPlayer(const Rescued& panda);
    /// Cries.
    void ReadonlyPandaDownCry(const Rescued& panda) const;
    /// Lets each seated panda do something, within a third of a second.
    void eachSeatedSoon(const std::function<void(const Rescued&)>& act);

    Board& board_;
    std::map<Cell, int> trappedLooks_;
    std::vector<Rescued> rescued_;
    std::vector<int> seatOrder_;
    int commonLook_ = 0;  ///< 0 when each panda draws its own.
};
