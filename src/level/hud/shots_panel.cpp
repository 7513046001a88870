/*
 * Shows how many shots are left, with one label for normal counts and another that throbs when
 * they run low, and runs the swap arrow. `reset` prepares everything while the panel is hidden,
 * and `slideIn` then brings it up from below the screen. The arrow runs in a loop of its own,
 * which `fadeArrow` interrupts and later starts again.
 */
#include "level/hud/shots_panel.h"

#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId panelEntry{1117}, shotsLabel{1119}, lowShotsLabel{1120}, extraShotsLabel{1121};
constexpr ResourceId swapMarkEntry{1122}, arrowEntry{1124};
constexpr Vec2 panelPlace{545, 190}, belowScreen{545, -190};
constexpr Vec2 extraShotsStart{-2.76, 35.11}, extraShotsEnd{-53.5, -4.5};
constexpr int fewShots = 5;
constexpr float arrowPause = 3;

/// A single digit is shown larger.
Action pulse(int shots) {
    // For 8 shots the label goes through 1.1, 1.25 and 1.1 and rests at 1.2; for 12 it rests at 1.
    const float rest = shots > 9 ? 1 : 1.2f;
    return sequence(scaleTo(0.11f, rest - 0.1f), scaleTo(0.11f, rest + 0.05f), scaleTo(0.11f, rest - 0.1f),
                    scaleTo(0.1f, rest));
}

Action throb() {
    return repeatForever(sequence(scaleTo(0.15f, 0.75f), scaleTo(0.15f, 1.3f), scaleTo(0.11f, 1), scaleTo(0.11f, 1.15f),
                                  scaleTo(0.11f, 1), scaleTo(0.1f, 1.1f), delay(1)));
}

}  // namespace

ShotsPanel::ShotsPanel(Hud& hud)
    : hud_(hud),
      panel_(nodeIn(hud.root, panelEntry)),
      shots_(nodeIn<TextWidget>(panel_, shotsLabel)),
      lowShots_(nodeIn<TextWidget>(panel_, lowShotsLabel)),
      extraShots_(nodeIn<TextWidget>(panel_, extraShotsLabel)),
      swapMark_(nodeIn(panel_, swapMarkEntry)),
      arrow_(nodeIn(panel_, arrowEntry)) {}

void ShotsPanel::reset() {
    shotsLeft_ = hud_.play.settings.shots;
    setNumber(shots_, shotsLeft_);
    // A pulse on a single digit leaves the label at 1.2.
    shots_->setScale(1);
    setAllVisible({shots_, swapMark_}, true);
    setAllVisible({panel_, lowShots_, extraShots_}, false);
}

void ShotsPanel::slideIn() {
    panel_->setPosition(belowScreen);
    panel_->setVisible(true);
    runInstead(panel_, moveTo(0.5f, panelPlace));
}

void ShotsPanel::showShots(int shots, bool won) {
    shotsLeft_ = shots;
    // Five shots or fewer count as low only until the win; after that the plain label counts down
    // to the end.
    const bool low = shots <= fewShots && !won;
    shots_->setVisible(!low);
    lowShots_->setVisible(low);
    TextWidget* label = low ? lowShots_ : shots_;
    setNumber(label, shots);
    runInstead(label, low ? throb() : pulse(shots));
}

// Only the flying number is handled here; the counter itself changes through `showShots`.
void ShotsPanel::showAdded(int shots) {
    setNumber(extraShots_, shots, "+%d");
    extraShots_->setScale(0.2f);
    extraShots_->setPosition(extraShotsStart);
    const Action hop =
        spawn(sequence(scaleTo(0.3f, 1), scaleTo(0.4f, 0.5f)), fadeIn(0.3f), jumpTo(0.7f, extraShotsEnd, 70, 1));
    runInstead(extraShots_, sequence(show(), hop, fadeOut(0.2f), hide()));
}

void ShotsPanel::RunRotationConversationAni() {
    // The fades and the wait add up to the 6 s of the turn, so the arrow vanishes just as it
    // stops.
    const Action turn = spawn(rotateBy(6, 540), sequence(fadeIn(0.5f), delay(5), fadeOut(0.5f)));
    runInstead(arrow_, repeatForever(sequence(show(), turn, hide(), delay(arrowPause))));
}

void ShotsPanel::fadeArrow() {
    // An arrow in its pause is left alone, so aiming then doesn't put off its return.
    if (!arrow_->visible()) return;
    // 81 degrees in 0.9 s is the same 90 degrees a second as in the loop, so the arrow fades
    // without a change of speed.
    runInstead(arrow_, sequence(spawn(rotateBy(0.9f, 81), fadeOut(0.9f)), hide(), delay(arrowPause),
                                call([this] { RunRotationConversationAni(); })));
}
