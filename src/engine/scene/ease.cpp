/*
 * Supplies the curves that tweens bend their progress with. The basic ones start slowly, and two
 * helpers derive the slow-ending and the symmetrical variants from them. Results may leave the
 * range 0 to 1 on the way, as the back and elastic curves do.
 */
#include "engine/scene/ease.h"

#include <cmath>
#include <map>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Turns the curve by half a turn: quadOut(0.25) = 1 - 0.75² = 0.4375.
float mirrored(float (*curve)(float), float t) {
    return 1 - curve(1 - t);
}

// Two half-size copies that meet at 0.5: quadInOut gives 0.125 at 0.25 and 0.875 at 0.75.
float thereAndBack(float (*curve)(float), float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

// clang-format off
float linear(float t) { return t; }
float sineIn(float t) { return 1 - std::cos(t * pi / 2); }
float sineOut(float t) { return mirrored(sineIn, t); }
float sineInOut(float t) { return thereAndBack(sineIn, t); }
float quadIn(float t) { return t * t; }
float quadOut(float t) { return mirrored(quadIn, t); }
float quadInOut(float t) { return thereAndBack(quadIn, t); }
float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) { return mirrored(cubicIn, t); }
float cubicInOut(float t) { return thereAndBack(cubicIn, t); }
float quartIn(float t) { return t * t * t * t; }
float quartOut(float t) { return mirrored(quartIn, t); }
// The formula alone would give about 0.001 at 0; the test makes the start exact, and with it the
// end of `expoOut`.
float expoIn(float t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float expoOut(float t) { return mirrored(expoIn, t); }
// Below zero until t is about 0.63: at 0.5 it is -0.0875.
float backIn(float t) { return t * t * (2.7f * t - 1.7f); }
float backOut(float t) { return mirrored(backIn, t); }
float backInOut(float t) { return thereAndBack(backIn, t); }
// clang-format on

float bounceOut(float t) {
    // One fall and three bounces, each half as long as the one before: parabolas of the same gravity.
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    const float halfLength = time < 2 ? 0.5f : time < 2.5f ? 0.25f : 0.125f;
    // The bounces peak at times 1.5, 2.25 and 2.625, where the result dips to 0.75, 0.9375 and
    // about 0.984.
    const float fromPeak = time - (3 - 3 * halfLength);
    return 1 - halfLength * halfLength + fromPeak * fromPeak;
}

Ease in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

// The inverse of `in`, not its mirror image: out(2) gives 0.5 at 0.25, where `quadOut` gives
// 0.4375. `rate` must not be 0.
Ease out(float rate) {
    return in(1 / rate);
}

Ease elasticOut(float period) {
    // Swings past the goal: with a period of 0.3 it is about 1.35 at 0.15.
    return [period](float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period); };
}

Ease named(std::string_view name) {
    static const std::map<std::string_view, Ease> curves{
        {"linear", linear},       {"sineIn", sineIn},         {"sineOut", sineOut},        {"sineInOut", sineInOut},
        {"quadIn", quadIn},       {"quadOut", quadOut},       {"quadInOut", quadInOut},    {"cubicIn", cubicIn},
        {"cubicOut", cubicOut},   {"cubicInOut", cubicInOut}, {"quartIn", quartIn},        {"quartOut", quartOut},
        {"expoIn", expoIn},       {"expoOut", expoOut},       {"backIn", backIn},          {"backOut", backOut},
        {"backInOut", backInOut}, {"bounceOut", bounceOut},   {"elasticOut", elasticOut()}};
    const auto found = curves.find(name);
    // A tween given an empty curve runs linearly.
    return found == curves.end() ? Ease() : found->second;
}

}  // namespace engine::ease
