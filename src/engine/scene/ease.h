#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Maps the share of the time gone by, 0 to 1, to the share of the way done.
using Ease = std::function<float(float)>;

namespace ease {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float quartIn(float t);
float quartOut(float t);
float expoIn(float t);
float expoOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);

/// t to the power of `rate`.
Ease in(float rate);
/// t to the power of 1 / `rate`.
Ease out(float rate);
Ease elasticOut(float period = 0.3f);

/// One of the curves above that need no argument, such as "backOut" or "elasticOut"; empty for any other name.
Ease named(std::string_view name);

}  // namespace ease
}  // namespace engine
