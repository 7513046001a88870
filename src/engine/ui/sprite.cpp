/*
 * Draws a frame over a node's box and plays lists of frames over time. draw() asks the virtual
 * shownPart() which part to show, so a bar crops its picture without drawing anything itself.
 * setFrame() also sets the size, so another size must be given after it.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

#include "engine/gfx/pictures.h"

namespace engine {

void Sprite::setFrame(Frame frame) {
    if (!frame) return;
    frame_ = std::move(frame);
    setSize(frame_->size);
}

void Sprite::setFrame(std::string_view name) {
    setFrame(frameNamed(name));
}

void Sprite::draw(const DrawContext& context) {
    if (!frame_) return;
    DrawContext own = context;
    own.paint.additive = additive_;
    if (flippedX_ || flippedY_) {
        const Vec2 centre = size().centre();
        own.toWorld = own.toWorld * Transform::placing(centre, 0, {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1}, centre);
    }
    drawFrame(own, *frame_, {{}, size()}, shownPart());
}

Button::Button() {
    setTouchable(true);
    setCascades(true);
}

void LoadingBar::setPercent(float percent) {
    // std::clamp would let a NaN through, since each comparison with it is false.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

Rect LoadingBar::shownPart() const {
    const auto [width, height] = size();
    const float share = percent_ / 100;
    switch (direction_) {
        case Direction::right: return {{}, {width * share, height}};
        // At 25 percent of a width of 200 this starts at 150 and is 50 wide, so the right edge
        // stays put.
        case Direction::left: return {{width * (1 - share), 0}, {width * share, height}};
        case Direction::up: return {{}, {width, height * share}};
        case Direction::down: return {{0, height * (1 - share)}, {width, height * share}};
    }
    return {};
}

Action animate(FrameAnimation animation) {
    const float seconds = animation.seconds();
    const auto frames = std::make_shared<const std::vector<Frame>>(std::move(animation.frames));
    return Tween(seconds, [frames](Node& node) -> Tween::Apply {
        return [frames, sprite = dynamic_cast<Sprite*>(&node)](float t) {
            if (!sprite || frames->empty()) return;
            // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which std::min brings back to
            // the last, 3.
            const auto due = static_cast<std::size_t>(t * static_cast<float>(frames->size()));
            sprite->setFrame((*frames)[std::min(due, frames->size() - 1)]);
        };
    });
}

}  // namespace engine
