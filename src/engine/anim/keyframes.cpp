/*
 * Finds the two keys around a frame and eases between their values.
 */
#include "engine/anim/keyframes.h"

#include <algorithm>

#include "engine/scene/ease.h"

namespace engine {
namespace {

float eased(Curve curve, float t) {
    static const Ease elastic = ease::elasticOut(0.4f);
    switch (curve) {
        // Holds the earlier value until the key's own frame is reached.
        case Curve::step: return 0;
        case Curve::linear: return t;
        case Curve::smooth: return ease::sineInOut(t);
        case Curve::in: return ease::quadIn(t);
        case Curve::out: return ease::quadOut(t);
        case Curve::back: return ease::backOut(t);
        case Curve::backIn: return ease::backIn(t);
        case Curve::bounce: return ease::bounceOut(t);
        case Curve::elastic: return elastic(t);
    }
    return t;
}

}  // namespace

float KeyTrack::sample(float frame) const {
    // The first key strictly later than the frame. Hence the division below never meets a zero
    // span, and the curve used is that of the key being approached.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Keyframe::frame);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end() || next->value == last.value) return last.value;
    return last.value +
           (next->value - last.value) * eased(next->curve, (frame - last.frame) / (next->frame - last.frame));
}

}  // namespace engine
