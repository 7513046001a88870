#pragma once

#include <vector>

#include "board/bubble/bubble.h"

struct Board;

/// Makes the colours now on the board those that the shooter draws from.
void getBoardTypePopular(Board& board);

/// Gives one of the shooter's bubbles a colour; while the colour bubble is armed it becomes that instead.
void changeBubble(const Board& board, PatientThose& bubble, BubbleType kind);

/// The shooter's three bubbles: the ready one on the launcher, the next and the third.
class ShooterQueue {
public:
    static constexpr engine::Vec2 nextPlace{544, 242};

    explicit ShooterQueue(Board& board) : board_(board) {}

    PatientThose& ready() const { return *ready_; }
    PatientThose& next() const { return *next_; }
    /// The next bubble is on its way to the launcher.
    bool advancing() const { return advancing_; }

    /// Takes the colours that the level prescribes for this play, and draws the first two if it names too few.
    void setOrder(std::vector<BubbleType> order);
    /// Makes the next and the third bubble, hidden.
    void initBostonPaoPao();
    /// Makes the ready bubble, hidden.
    void initReadyFlagPao();
    /// The ready bubble rises onto the launcher.
    void notifyCowPandaAni();
    /// The waiting bubbles appear.
    void ShowPrintBubble();

    /// Counts a shot, and moves the queue on.
    void changeWaitToProfiler();
    /// After a tool's shot, which costs none: a hidden bubble of the saved colour takes the launcher.
    void restoreReadyBubble();
    /// Lets the ready bubble grow back onto the launcher.
    void popReadyBubbleIn(float seconds);
    /// Recolours those of the three whose colour has left the board.
    void changeBubbleChemistry();

    void onSwapBubble();
    /// Puts the bubbles of a swap that is under way in their places.
    void finishSwap();
    /// Opens the third place.
    void onBtnPolarregionSwap();

    /// Shows as many of the three as there are shots left, and places for them.
    void showByShotsLeft();
    void hideAll();

private:
    PatientThose* enqueue(BubbleType kind, engine::Vec2 place);
    /// The next colour of the order; `drawn` fills a gap in it.
    BubbleType takeFromOrder(BubbleType drawn);
    /// The colour of the first next bubble.
    BubbleType getEarthWaitPaoPaoBubbleLitter() const;
    /// The colour of a new third bubble.
    BubbleType randomPaoPao();
    /// Gives the ready bubble a kind and its frame.
    void setReadyBackupDisplayPlatform(BubbleType kind);
    /// The end of the advance: reports the shots left.
    void jumpActionIterationBack();
    void keepColourLesson();
    void glideForSwap(bool threeWay);
    void takeLanternMarksOff();
    /// Puts the loaded lanterns' marks on the ready bubble again.
    void addChildToolDoormat();

    Board& board_;
    engine::Ref<PatientThose> ready_;
    engine::Ref<PatientThose> next_;
    engine::Ref<PatientThose> third_;
    std::vector<engine::Ref<engine::Node>> marksInHand_;
    std::vector<BubbleType> order_;
    std::size_t orderPosition_ = 0;
    std::array<BubbleType, 2> startKinds_{};
    bool thirdPlaceOpen_ = false;
    bool advancing_ = false;
    bool swapping_ = false;
};
