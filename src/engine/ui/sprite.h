#pragma once

#include "engine/gfx/sprite_frame.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture. It fills the node's size: give it another size to stretch it, and its frame's borders keep theirs.
class Sprite : public Widget {
public:
    Sprite() = default;
    /// `name` is a sheet frame or a file.
    explicit Sprite(std::string_view name) { setFrame(name); }
    explicit Sprite(Frame frame) { setFrame(std::move(frame)); }

    const Frame& frame() const { return frame_; }
    /// Also sets the size. A missing frame changes nothing.
    void setFrame(Frame frame);
    void setFrame(std::string_view name);
    /// Mirrors the picture, and not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool flippedX() const { return flippedX_; }
    /// Adds its light to what lies behind.
    void setAdditive(bool additive) { additive_ = additive; }

protected:
    void draw(const DrawContext& context) override;
    /// The part of the node that is drawn.
    virtual Rect shownPart() const { return {{}, size()}; }

private:
    Frame frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool additive_ = false;
};

/// A sprite that is touchable from the start, and whose children take on its tint.
class Button : public Sprite {
public:
    Button();
    explicit Button(std::string_view name) : Button() { setFrame(name); }
};

/// A picture of which only a part is shown.
class LoadingBar : public Sprite {
public:
    enum class Direction { right, left, up, down };

    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);
    /// The way in which it fills.
    void setDirection(Direction direction) { direction_ = direction; }

protected:
    Rect shownPart() const override;

private:
    float percent_ = 100;
    Direction direction_ = Direction::right;
};

/// Shows each frame in turn on the sprite that runs it, and stays on the last.
Action animate(FrameAnimation animation);

}  // namespace engine
