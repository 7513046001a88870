#pragma once

#include <optional>

#include "core/ui/layout.h"
#include "engine/scene/layer.h"

/// How a popup moves; the defaults are those of the popup template.
struct PopupStyle {
    Frames opening{0, 40};
    std::optional<Frames> idle;
    Frames closing{182, 204};
    float closeSeconds = 1.0f / 3;
    /// Lifts it by `getPosY(0)`, to the middle of a tall screen.
    bool centred = true;
};

/// A layout that opens, idles and closes; it is modal through its layout's veil. Derive a popup from it, or use one
/// as it is: `auto* notice = addChild(make<Popup>(noticeLayout), noticeZ);`. It sends no Java message itself.
class Popup : public engine::Layer {
public:
    enum class Sounding { withSound, silently };

    /// It starts out closed and hidden.
    explicit Popup(ResourceId layout, PopupStyle style = {});

    /// Puts it back to closed and hidden at once, whatever it was doing.
    virtual void InitActEbco();
    /// Shows it, and plays the opening from its start.
    void open(Sounding sounding = Sounding::withSound);
    /// Plays the closing, then hides it and calls `closed`. From now on its buttons ignore taps, and a video that it
    /// awaits is forgotten. Returns false, and does nothing, unless it is open.
    bool close(engine::Callback closed = {}, Sounding sounding = Sounding::withSound);
    /// The same, but it leaves its parent before `closed` is called.
    bool closeAndRemove(engine::Callback closed = {}, Sounding sounding = Sounding::withSound);

    /// From `open` until it begins to close.
    bool isOpen() const { return state_ == State::open; }
    bool isClosing() const { return state_ == State::closing; }
    /// Open or closing.
    bool isShown() const { return state_ != State::closed; }

    Layout* layout() const { return layout_; }

protected:
    /// For a popup whose closing depends on what it shows: the frames and the wait of the next closing.
    void setClosing(Frames frames, float seconds) {
        style_.closing = frames;
        style_.closeSeconds = seconds;
    }

private:
    enum class State { closed, open, closing };

    void enter(State state);

    PopupStyle style_;
    Layout* layout_;
    engine::Node* closeTimer_;  // A node of its own, which stopping the popup's actions leaves alone.
    State state_ = State::closed;
};
