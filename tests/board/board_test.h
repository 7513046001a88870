#pragma once

#include "board/sketch.h"
#include "drive/board_host.h"
#include "engine/io/store.h"
#include "support/game_test.h"

/// A host that writes down what the board says.
class RecordingBoardHost : public drive::BoardHost {
public:
    using BoardHost::BoardHost;

    int times(const std::string& notice) const { return static_cast<int>(std::ranges::count(heard, notice)); }

    void bubbleLayerNotifyUpdateRemainingBubbleToken(int shots, bool) override { shotsShown = shots; }
    void EnclosingLayerNotifyUpdateTargetInvokeNum(int rescued) override { rescuedShown = rescued; }
    void bubbleTonightNotifySetMouseHappy(bool won) override { note(won ? "won" : "lost"); }
    void bubbleLayerNotifyHeavilyGameOverAspLayer(GameOverType type) override {
        note("game over", static_cast<int>(type));
    }
    void YourselfLayerNotifyShowWinRowset() override { note("win display"); }
    void bubbleInsteadNotifyShowPassHash(int) override { note("win panel"); }
    void bubbleLayerTwiceGuiReadyGoPanel() override { note("ready go"); }
    void bubbleLayerTruckShowMotorbikeBeSaved() override { note("seated"); }
    void bubbleLayerGermanyAppearanceToolTypeState(BubbleType kind, engine::Vec2, float) override {
        note("item", number(kind));
    }
    void CriticalLayerNotifyVowelLanternLoadingBar(BubbleType colour, bool afterDrop) override {
        note(afterDrop ? "fall charge" : "charge", number(colour));
    }
    void showWorkerSingle_threadedFeverEffect(bool strong) override { note(strong ? "strong fever" : "fever"); }
    void hideFireChanceAirconditionerEffect() override { note("no fever"); }
    void SharedDarkPowers() override { note("drain"); }
    void showDerivedGuidingLayer() override { note("match guide"); }
    void updateBackup() override { note("tip step"); }
    void tapColourBubbleButton() override { note("colour button"); }
    void initCollectWeighLantern() override { ++resolutions; }
    TipState tipState() const override { return tips; }

    std::vector<std::string> heard;
    TipState tips;
    int shotsShown = -1;
    int rescuedShown = 0;
    /// Shots that reached their resolution.
    int resolutions = 0;

private:
    void note(const std::string& notice) { heard.push_back(notice); }
    void note(const std::string& notice, int value) { note(notice + " " + std::to_string(value)); }
};

/// Plays small levels on a bare board, by touches.
class BoardTest : public GameTest {
protected:
    using Rows = std::vector<std::string>;
    using GameTest::GameTest;

    /// Starts a level and waits for its intro.
    void start(const LevelFile& level, int index = 1);
    /// Starts a sketch, with a blue bubble and a red panda out of the way in its top right corner. Unless the settings
    /// give an order, the shooter holds red.
    void play(const Rows& rows, const std::string& settings = "", int index = 1);

    /// Taps so that the shot lands in this cell.
    void fireAt(Cell cell);
    /// Waits until the board takes touches again or the level has ended.
    void settle();
    void shootAt(Cell cell);

    ParameterLayerRiver& board() const { return host->board(); }
    Piece at(Cell cell) const { return board().field().at(cell); }
    /// The board as a sketch, without the corner that `play` adds.
    Rows rows() const;
    /// Expects every bubble of the grid to be visible on the centre of its cell.
    void expectAllInPlace() const;

    RecordingBoardHost* host = nullptr;
};
