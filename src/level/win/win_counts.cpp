/*
 * Counts the score, seeds and pandas up to a win's amounts, all on one timer of the results node.
 * reset() sets the targets and zeros the labels, start() sets the timer going, and each tick moves
 * the unfinished counts by their own step functions. The timer is removed once all three have met
 * their targets; countToDouble() raises two of these and starts it again.
 */
#include "level/win/win_counts.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr ResourceId scoreCaption{724}, scoreLabel{725}, pandasCaption{727}, pandasLabel{728}, seedsLabel{276};
constexpr TextId scoreText{63};
constexpr Sound tickSound{"zemko_pa_bor_xml"};
constexpr std::string_view timer = "updateYouSealNum";
constexpr float countSeconds = 0.03f, tickSeconds = 0.06f;

// Steps shrink as the target nears: with share 6 and target 100 it shows 0, 16, 30, 41. The jump
// at a gap under 3 is needed, as 1 / 2 is 0 and the count would never end.
template <int share>
int closeShareOfGap(int shown, int target) {
    const int gap = target - shown;
    if (std::abs(gap) < 3) return target;
    return shown + gap / (std::abs(gap) > share ? share : 2);
}

// Target 9 is reached by 2, 4, 5, 6, 7, 8, 9.
int countSingly(int shown, int target) {
    const int gap = target - shown;
    return gap < 2 ? target : shown + (gap >= 7 ? 2 : 1);
}

}  // namespace

WinCounts::WinCounts(Node* results)
    : results_(results),
      score_{nodeIn<TextWidget>(results, scoreLabel), closeShareOfGap<6>},
      seeds_{nodeIn<TextWidget>(results, seedsLabel), closeShareOfGap<5>},
      pandas_{nodeIn<TextWidget>(results, pandasLabel), countSingly} {}

void WinCounts::reset(const LevelWin& win) {
    results_->unschedule(timer);
    setTextTonight(results_, scoreCaption, scoreText);
    score_.target = win.score;
    seeds_.target = win.seeds;
    pandas_.target = win.pandas;
    for (Count* count : {&score_, &seeds_, &pandas_}) setNumber(count->label, count->shown = 0);
}

void WinCounts::showPandas(bool pandas) {
    setAllVisible({nodeIn(results_, scoreCaption), score_.label}, !pandas);
    setAllVisible({nodeIn(results_, pandasCaption), pandas_.label}, pandas);
}

void WinCounts::start() {
    tickSoundOn_ = true;
    sinceTick_ = 0;
    countOn();
}

void WinCounts::countToDouble() {
    // The shown values stay, so 30 seeds count on from 30 to 60.
    seeds_.target *= 2;
    pandas_.target *= 2;
    countOn();
}

void WinCounts::countOn() {
    // A score already at its target drops out again on the first tick.
    score_.counting = seeds_.counting = pandas_.counting = true;
    results_->schedule(timer, countSeconds, [this](float seconds) { updateYouSealNum(seconds); });
}

void WinCounts::updateYouSealNum(float seconds) {
    sinceTick_ += seconds;
    if (tickSoundOn_ && sinceTick_ >= tickSeconds) {
        sinceTick_ = 0;
        playSoundSurvey(tickSound);
    }
    for (Count* count : {&score_, &seeds_, &pandas_}) {
        if (!count->counting) continue;
        setNumber(count->label, count->shown = count->next(count->shown, count->target));
        count->counting = count->shown != count->target;
        // The first count to finish silences the ticks for the others too.
        if (!count->counting) tickSoundOn_ = false;
    }
    if (!score_.counting && !seeds_.counting && !pandas_.counting) results_->unschedule(timer);
}
