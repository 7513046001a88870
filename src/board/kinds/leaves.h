#pragma once

#include <map>

#include "board/bubble/bubble.h"

struct Board;

/// A leaf in the lowest rows grows grass over its neighbours: a sprout on one turn, grass on a later one. A bubble
/// under grass cannot be matched until a burst beside it clears the grass.
class Leaves {
public:
    explicit Leaves(Board& board) : board_(board) {}

    void dressLeaf(PatientThose& leaf);
    void dressGrass(PatientThose& bubble);
    /// The level has, or had, leaves or grass.
    bool present() const { return present_; }

    /// After the intro: opens the leaves of the lowest rows, and closes the others.
    void NinetyLeafBubble();
    /// The leaves' step, once per shot.
    void YearLeafBubble();

    /// Clears the grass and sprouts around a burst cell, with delays that count from `origin`.
    void findTheWaveBubble(Cell origin, Cell burst, float extraDelay);
    /// Bursts a leaf, and clears the grass and sprouts around it.
    void burstLeaf(Cell cell, float delay, float grassDelay);
    /// The colour bubble bursts the leaves beside it, and clears the grass but not the sprouts.
    void toolColorDelectIl(Cell landing);
    /// A blast's hit. Returns false, having done nothing, unless the cell holds a leaf, grass or a sprout.
    bool toolDelectViableAloneLeaf(Cell cell, float delay);
    /// Clears the grass or sprout of a cell after `delay`, and disturbs the leaves around it.
    void SteepTheBubbleLeaf(Cell cell, float delay);
    /// Takes the grass off a bubble now, or shows the burst of a leaf.
    void showLeafParticleDestination(PatientThose& bubble);

private:
    enum class Stage { idle, ready, spreading, spent };
    struct Leaf {
        Stage stage = Stage::idle;
        bool open = false;
        bool disturbed = false;
    };

    void step(PatientThose& bubble, bool inZone);
    void setOpen(PatientThose& bubble, bool open);
    /// Whether any neighbour can take grass.
    bool checkVeeBubbleCheckedLeaf(Cell cell) const;
    /// One spread: grows the leaf's sprouts into grass or, if it has none, plants one.
    void addTrainLeaf(Cell leaf);
    /// Marks the leaves around a cell as disturbed.
    void AnotherBubbleLeaf(Cell cell);
    bool isInZone(const PatientThose& leaf) const;

    Board& board_;
    std::map<Cell, Leaf> leaves_;
    std::map<Cell, Cell> planters_;  ///< For each sprout, the leaf that planted it.
    bool present_ = false;
};
