/*
 * Moves a coin label towards its target in timed steps. The roll keeps no count of its own: each
 * tick reads the number back from the label's text, so another write to that text changes where it
 * goes on from.
 */
#include "core/ui/count_up.h"

#include <cstdlib>

#include "core/ui/captions.h"

namespace {

constexpr std::string_view rollTimer = "coinRoll";
constexpr int leapFrom = 11;
constexpr int leapDivisor = 5;
constexpr int stepFrom = 3;

// Long numbers shrink to fit the coin box; shorter ones keep whatever scale they had.
float scaleFor(int coins, float shorter) {
    if (coins >= 100'000'000) return 0.7f;
    return coins >= 10'000'000 ? 0.8f : shorter;
}

void settle(engine::TextWidget* label, int coins, float shorterScale) {
    label->unschedule(rollTimer);
    label->setScale(scaleFor(coins, shorterScale));
    setNumber(label, coins);
}

}  // namespace

int countUpStep(int shown, int target) {
    // `0LL` widens the sum, so that ints far apart can't overflow.
    const long long gap = 0LL + target - shown;
    // From 0 to 100 it shows 20, 36, 48 and so on; from 91 it adds 1 at a time, and 98 jumps to
    // 100.
    if (std::abs(gap) >= leapFrom) return static_cast<int>(shown + gap / leapDivisor);
    if (std::abs(gap) >= stepFrom) return shown + (gap > 0 ? 1 : -1);
    return target;
}

void rollCoinLabel(engine::TextWidget* label, int coins, float interval) {
    label->unschedule(rollTimer);
    label->schedule(rollTimer, interval, [label, coins](float) {
        const int next = countUpStep(leadingNumber(label->text()), coins);
        if (next == coins) {
            // Passing the current scale keeps it for numbers under eight digits.
            settle(label, coins, label->scaleX());
        } else {
            setNumber(label, next);
        }
    });
}

void setCoinLabel(engine::TextWidget* label, int coins) {
    settle(label, coins, 1);
}
