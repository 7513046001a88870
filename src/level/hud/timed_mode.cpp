/*
 * Runs a countdown on the HUD's own nodes: each `update` takes one step off the time, redraws the
 * figures, bar and marker, ends the game at zero and then settles the warning. All of it follows
 * from `time_`, which an hourglass raises again. The warning has no flag of its own: its
 * visibility tells whether its drop has already begun.
 */
#include "level/hud/timed_mode.h"

#include <algorithm>

#include "core/player/user_data.h"
#include "level/hud/hud_parts.h"
#include "level/level_scene.h"

using namespace engine;

namespace {

/// The nodes of the mode are the HUD's own children, found by tag.
constexpr int hourglassTag = 23, barTag = 29, warningClockTag = 45, warningTag = 46, levelTag = 122, markerTag = 125;
constexpr int secondsTag = 131, warningSecondsTag = 132, hourglassCountTag = 151;
constexpr float warningSeconds = 5, secondsPerHourglass = 30, warningDropY = 650, markerRight = 211, markerY = 13;

/// The child with that tag, or else the one of that name, which is recorded as missing if it is absent too.
template <class T = Node>
T* tagged(Node* parent, int tag, std::string_view name) {
    T* node = parent->childByTag<T>(tag);
    return node ? node : nodeIn<T>(parent, name);
}

/// What the HUD's layout file holds at its top.
Node* topOf(const Layout* layout) {
    return layout->children().front();
}

}  // namespace

// Members are initialised in the order of their declaration, so `bar_` is there when the marker is
// looked up in it, and the warning's home is read before a drop first moves it.
TimedMode::TimedMode(Hud& hud)
    : hud_(hud),
      seconds_(tagged<TextWidget>(topOf(hud.root), secondsTag, "timed_seconds")),
      bar_(tagged<LoadingBar>(topOf(hud.root), barTag, "timed_bar")),
      marker_(tagged(bar_, markerTag, "timed_marker")),
      level_(tagged<TextWidget>(topOf(hud.root), levelTag, "timed_level")),
      warning_(tagged(topOf(hud.root), warningTag, "timed_warning")),
      warningHome_(warning_->position()),
      hourglass_(tagged<Widget>(topOf(hud.root), hourglassTag, "hourglass_button")) {}

void TimedMode::update() {
    time_ -= static_cast<float>(stepSeconds);
    showTime();
    if (time_ <= 0) hud_.scene.gameOver();
    warn();
}

void TimedMode::showTime() {
    setAllVisible({seconds_, bar_, level_}, true);
    setNumber(seconds_, static_cast<int>(time_));
    bar_->setPercent(time_ / fullTime * 100);
    // Marker and bar keep step: at 45 seconds the bar stands at 75 percent, and the marker a
    // quarter of the bar's width to the left of `markerRight`.
    marker_->setPosition({markerRight - (1 - time_ / fullTime) * bar_->size().width, markerY});
    setNumber(level_, hud_.play.levelIndex);
}

void TimedMode::warn() {
    if (time_ > warningSeconds) {
        warning_->setVisible(false);
        return;
    }
    if (time_ <= 0) return;
    setNumber(tagged<TextWidget>(warning_, warningSecondsTag, "timed_warning_seconds"), static_cast<int>(time_));
    // The number is rewritten in each frame, but the drop must start only once. Time raised above
    // five seconds hides the warning, so a later drop can play again.
    if (warning_->visible()) return;
    warning_->setPosition({warningHome_.x, warningDropY});
    warning_->setVisible(true);
    runInstead(warning_, sequence(moveTo(0.5f, warningHome_).eased(ease::sineOut), call([this] { timeRiverFunc(); })));
}

void TimedMode::timeRiverFunc() {
    runInstead(tagged(warning_, warningClockTag, "timed_warning_clock"), repeatForever(rotateBy(1, -360)));
}

void TimedMode::menuHourglassSpiritBack() {
    UserData* player = UserData::getInstance();
    if (player->getHourglass() < 1) return;
    player->addHourglass(-1);
    onTap(hourglass_, [this] { menuHourglassSpiritBack(); });
    setNumber(tagged<TextWidget>(hourglass_, hourglassCountTag, "hourglass_count"), player->getHourglass());
    // The sum is capped: with 40 seconds left, an hourglass brings 60 rather than 70, and still
    // costs a whole unit.
    time_ = std::min(time_ + secondsPerHourglass, fullTime);
}
