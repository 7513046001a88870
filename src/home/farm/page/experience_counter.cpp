#include "home/farm/page/experience_counter.h"

#include <algorithm>

#include "core/ui/captions.h"

namespace {

constexpr std::string_view countTimer = "count";
constexpr float countInterval = 0.02f;

/// A tenth of the way while it is long, then a fifth, and at last all of it.
int strideOver(int way) {
    if (std::abs(way) > 10) return way / 10;
    return std::abs(way) >= 6 ? way / 5 : way;
}

int stepUp(int shown, int target) {
    return shown + strideOver(target - shown);
}

}  // namespace

int surplusCountDown(int shown, int left) {
    if (left < 1) {
        if (std::abs(shown) >= 6) return shown - shown / 5;
        return std::abs(shown) >= 3 ? shown - shown / 2 : 0;
    }
    // After a build the label may dip below what is left for a step, and then settles on it.
    if (std::abs(shown) <= left || std::abs(shown) < 6) return left;
    return shown - strideOver(shown);
}

void ExperienceCounter::show(int value) {
    countUpTarget_ = 0;
    label_->unschedule(countTimer);
    setNumber(label_, value);
}

void ExperienceCounter::countDownTo(int left) {
    CheckinExperienceCount(left, surplusCountDown);
}

void ExperienceCounter::setChurchNum(int added) {
    countUpTarget_ += added;
    CheckinExperienceCount(countUpTarget_, stepUp);
}

void ExperienceCounter::CheckinExperienceCount(int target, int (*next)(int, int)) {
    label_->unschedule(countTimer);
    label_->schedule(countTimer, countInterval, [label = label_, target, next](float) {
        const int value = next(leadingNumber(label->text()), target);
        setNumber(label, value);
        if (value == target) label->unschedule(countTimer);
    });
}
