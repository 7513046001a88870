/*
 * Takes a popup through closed, open and closing. State changes go through `enter`, which also
 * stops the close timer; only the final step to closed is made by that timer itself. Opening or
 * resetting a popup while it closes therefore drops the pending `closed` callback.
 */
#include "core/ui/popup.h"

#include "core/java/rewarded_video.h"
#include "core/screen.h"
#include "core/sounds.h"

Popup::Popup(ResourceId layout, PopupStyle style)
    : style_(style), layout_(add<Layout>(layout)), closeTimer_(add<Node>()) {
    if (style_.centred) setY(getPosY());
    setVisible(false);
}

void Popup::InitActEbco() {
    enter(State::closed);
    layout_->pose(style_.opening.first);
}

void Popup::open(Sounding sounding) {
    enter(State::open);
    if (sounding == Sounding::withSound) CoupleLayerSoundEffect(this);
    if (style_.idle) {
        layout_->playThenLoop(style_.opening, *style_.idle);
    } else {
        layout_->play(style_.opening);
    }
}

bool Popup::close(engine::Callback closed, Sounding sounding) {
    if (!isOpen()) return false;
    // `enter` stops the timer's actions, so it must run before the new wait is set up below.
    enter(State::closing);
    if (sounding == Sounding::withSound) exitLayerPaletteEffect(this);
    layout_->play(style_.closing);
    // `closeSeconds` sets the wait, not the length of the frames: by default 0.33 s, against 22
    // frames or 0.37 s.
    closeTimer_->after(style_.closeSeconds, [this, closed = std::move(closed)] {
        // Set before the callback runs, so that `closed` already finds `isShown()` false.
        state_ = State::closed;
        setVisible(false);
        if (closed) closed();
    });
    return true;
}

bool Popup::closeAndRemove(engine::Callback closed, Sounding sounding) {
    const auto leave = [this, closed = std::move(closed)] {
        removeFromParent();
        if (closed) closed();
    };
    return close(leave, sounding);
}

void Popup::enter(State state) {
    state_ = state;
    setVisible(state != State::closed);
    closeTimer_->stopAllActions();
    if (state != State::open) cancelVideo(this);
}
