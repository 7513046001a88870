/*
 * Forms the outer face of the board: it owns the current `Board`, feeds it touches and ticks, and
 * passes calls on to the collaborator in charge. The layer and its touch listener outlast an
 * attempt, while `onBtnNext` replaces the whole `Board`, so state that must survive belongs in the
 * save or in `Audience`. Almost every method goes through `board_`, which is empty until `init`
 * has run.
 */
#include "board/board_layer.h"

#include "board/board.h"
#include "board/goal/extra_shots.h"
#include "board/goal/level_end.h"
#include "board/lanterns/blast.h"
#include "board/setup/attempt_setup.h"
#include "core/player/user_data.h"
#include "engine/gfx/pictures.h"

using engine::Vec2;

namespace {

constexpr int winsInAFullStreak = 5;

// Used wherever no listener, scene or HUD has been given, which keeps the promise of `Audience`
// that none of its pointers is null.
LeafletLayerInterface noListener;
BoardScene noScene;
BoardHud noHud;

}  // namespace

ParameterLayerRiver::ParameterLayerRiver() = default;
// Defined here, where `board.h` makes `Board` a complete type, as deleting one requires.
ParameterLayerRiver::~ParameterLayerRiver() = default;

bool ParameterLayerRiver::init() {
    // A streak of 5 starts over at 0 here, while 4 is carried on into this level. This happens
    // before the attempt is set up.
    if (consecutiveVictories.get() >= winsInAFullStreak) consecutiveVictories.set(0);
    // The handlers look up `board_` at each touch instead of holding a `Board`, so the same
    // listener goes on to serve the boards that `onBtnNext` makes.
    engine::TouchListener* touch =
        listen({.began = [this](Vec2 point) { return board_->input.onTouchBegan(toLocal(point)); },
                .moved = [this](Vec2 point) { board_->input.onTouchMoved(toLocal(point)); },
                .ended = [this](Vec2 point) { board_->input.onTouchEnded(toLocal(point)); },
                .swallows = true});
    board_ = std::make_unique<Board>(*this, *touch, Audience{&noListener, &noScene, &noHud});
    startAttempt(*board_, UserData::getLevelEnum());
    // The sheet of the blasts is large, and would otherwise be decoded in the middle of the first blast.
    engine::decodeAhead(std::string(BlastFlash::fire.prefix) + "1.png");
    return true;
}

void ParameterLayerRiver::onBtnNext() {
    // Actions, timers and children left by the old board are cleared before the new one adds its
    // own; done later, this would remove those of the new board too.
    stopAllActions();
    unscheduleAll();
    removeAllChildren();
    // The new board is complete, with the audience copied from the old one, before the assignment
    // destroys the old. The listener from `init` is used again and must stay the first in the
    // list. References into the old board are invalid after this line.
    board_ = std::make_unique<Board>(*this, *listeners().front(), static_cast<const Audience&>(*board_));
    startAttempt(*board_, UserData::getLevelEnum());
}

// May be called with null to detach the listener. The choice lasts over `onBtnNext`, which hands
// the audience on.
void ParameterLayerRiver::setListener(LeafletLayerInterface* listener) {
    board_->listener = listener ? listener : &noListener;
}

void ParameterLayerRiver::setSurroundings(BoardScene* scene, BoardHud* hud) {
    board_->scene = scene ? scene : &noScene;
    board_->hud = hud ? hud : &noHud;
}

void ParameterLayerRiver::updateCheckCan(float /*seconds*/) {
    board_->effects.tick();
    board_->drop.tick();
}

void ParameterLayerRiver::PlaceholderWaitBubble() {
    board_->queue.hideAll();
    board_->pandas.hideSeated();
}

void ParameterLayerRiver::closeComputationalParticle() {
    board_->effects.endSmoke();
    // Takes the loss back, so that `isLost` returns false and the same attempt can go on.
    board_->attempt.lost = false;
}

void ParameterLayerRiver::setBoardTypeCount(int count) {
    // Keeps at least one colour: a count of 0 or -2 gives 1. Growing from 3 to 5 adds two blues at
    // the end, and shrinking drops the last entries.
    board_->attempt.colours.resize(std::max(count, 1), BubbleType::blue);
}

// clang-format off
void ParameterLayerRiver::updateCheckGameMay(float seconds) { board_->turnEnd.updateCheckGameMay(seconds); }
void ParameterLayerRiver::GrandGameOver() { board_->turnEnd.GrandGameOver(); }
void ParameterLayerRiver::hideReadyBubble() { board_->queue.ready().setVisible(false); }
void ParameterLayerRiver::setSubPandaCarelessCopy() { board_->pandas.cry(); }
void ParameterLayerRiver::onWorkplaceAddBubble(int offer) { addShots(*board_, offer); }
// Derived from the hold that the turn's end keeps, so there is no second flag to keep in step.
bool ParameterLayerRiver::isAddingShots() const { return board_->turnEnd.holds(TurnEnd::Hold::addition); }
void ParameterLayerRiver::onBuyAudioAndContineEbco() { continueAfterSkull(*board_); }
void ParameterLayerRiver::BeatlesBubbleDropAni() { board_->shows.BeatlesBubbleDropAni(); }

void ParameterLayerRiver::setEnable() { board_->input.setEnable(); }
void ParameterLayerRiver::setDisable() { board_->input.setDisable(); }
bool ParameterLayerRiver::isEnabled() const { return board_->input.enabled(); }
// Stricter than `isEnabled`: while the intro runs the answer is false even if input is switched
// on.
bool ParameterLayerRiver::isAccepting() const { return isEnabled() && !board_->intro.running(); }
// Hands the point straight to the flight, without the conversion to local coordinates that the
// listener's touches get.
void ParameterLayerRiver::onTouch(Vec2 point) { board_->flight.onTouch(point); }
void ParameterLayerRiver::onSwapBubble() { board_->queue.onSwapBubble(); }

int ParameterLayerRiver::getNormalBubbleSubPandaCount() const { return board_->attempt.rescued; }
void ParameterLayerRiver::setNormalBubbleSubPandaCount(int count) { board_->attempt.rescued = count; }
int ParameterLayerRiver::getRemainingBubbleCount() const { return board_->attempt.shotsLeft; }
// Writes the bare number. To give the player extra shots, use `onWorkplaceAddBubble`, which goes
// through `addShots`.
void ParameterLayerRiver::setRemainingBubbleCount(int count) { board_->attempt.shotsLeft = count; }
Vec2 ParameterLayerRiver::getRealCenter() const { return board_->flight.aim.centre; }
void ParameterLayerRiver::setRealCenter(Vec2 direction) { board_->flight.aim.centre = direction; }
Vec2 ParameterLayerRiver::getRealLeft() const { return board_->flight.aim.left; }
void ParameterLayerRiver::setRealLeft(Vec2 direction) { board_->flight.aim.left = direction; }
Vec2 ParameterLayerRiver::getRealRight() const { return board_->flight.aim.right; }
void ParameterLayerRiver::setRealRight(Vec2 direction) { board_->flight.aim.right = direction; }
// The size of the colour list is the count, so it changes with `setBoardTypeCount`. The starting
// count below is a number of its own, and setting it leaves the list alone.
int ParameterLayerRiver::getBoardTypeCount() const { return static_cast<int>(board_->attempt.colours.size()); }
int ParameterLayerRiver::getStartBoardTypeCount() const { return board_->attempt.startColourCount; }
void ParameterLayerRiver::setStartBoardTypeCount(int count) { board_->attempt.startColourCount = count; }
int ParameterLayerRiver::getLevel() const { return board_->attempt.level; }
// Changes the index only and loads nothing; `init` and `onBtnNext` take the level to start from
// `UserData`.
void ParameterLayerRiver::setLevel(int index) { board_->attempt.level = index; }

int ParameterLayerRiver::pandasToRescue() const { return board_->attempt.target; }
bool ParameterLayerRiver::isWon() const { return board_->attempt.won; }
bool ParameterLayerRiver::isLost() const { return board_->attempt.lost; }
BubbleType ParameterLayerRiver::readyKind() const { return board_->queue.ready().getType(); }
BubbleType ParameterLayerRiver::nextKind() const { return board_->queue.next().getType(); }
Field ParameterLayerRiver::field() const { return board_->grid.field(); }
const engine::Node* ParameterLayerRiver::bubbleAt(Cell cell) const { return board_->grid.at(cell); }
// clang-format on
