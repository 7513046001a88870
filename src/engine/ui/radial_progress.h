#pragma once

#include "engine/ui/sprite.h"

namespace engine {

/// A picture that is uncovered like a clock face, clockwise from the top. It starts at 0 percent.
class RadialProgress : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);

protected:
    void draw(const DrawContext& context) override;

private:
    float percent_ = 0;
};

}  // namespace engine
