/*
 * Shows the free gift as a jar whose level follows the seconds left, and restarts the countdown
 * when the gift is taken. `level_` holds the level last noticed, and tick() compares against it to
 * decide whether anything has to move. showCountdown() updates the clock and the button and
 * returns the level without storing it, so its caller decides whether a change counts as noticed.
 */
#include "shop/free_coins/gift_row.h"

#include "core/clock.h"
#include "core/player/keys.h"
#include "core/ui/builders.h"
#include "core/ui/captions.h"
#include "core/ui/nodes.h"
#include "shop/free_coins/free_coin_rules.h"

using namespace engine;

namespace {

constexpr ResourceId readyCaption{227}, clockLabel{238}, glow{249}, levelLabel{48};
constexpr std::string_view jarRig = "boo_sickleave/ab_form/free_coins_box.skel";
constexpr std::string_view readyMarkRig = "boo_sickleave/boo_fifth/red_dot2.skel";
constexpr float coinFallSeconds = 0.8f;

}  // namespace

GiftRow::GiftRow(Node* row, std::string_view sparkle)
    : row_(row),
      button_(nodeIn<Widget>(row, "btn")),
      jar_(nodeIn(row, "ui_1")->add<Rig>(jarRig)),
      readyMark_(nodeIn(button_, "ready_place")->add<Rig>(readyMarkRig)),
      sparkle_(sparkle) {
    readyMark_->loop("animation");
}

void GiftRow::show(bool settled) {
    jar_->stopAllActions();
    // Storing the level here keeps the next tick from treating the saved state as a change and
    // sparkling for it.
    level_ = showCountdown();
    showLevel();
    const bool full = level_ == FreeCoinRules::giftCoins;
    if (!full && settled) return jar_->loop("collect2");
    jar_->play(full ? "panel_open" : "collect");
    jar_->queueLoop(full ? "full" : "collect2");
    if (full) sparkle();
}

void GiftRow::tick() {
    const int level = showCountdown();
    // Stores the new level and compares the old one in one go; a tick within the same level ends
    // here, with only the clock rewritten.
    if (level == std::exchange(level_, level)) return;
    jar_->stopAllActions();
    sparkle();
    if (level == FreeCoinRules::giftCoins) {
        showLevel();
        return jar_->loop("full");
    }
    if (level <= 0) jar_->loop("empty");
    // The number is written 0.8 s late, together with the "collect" motion, and reads `level_` as
    // it stands by then.
    jar_->after(coinFallSeconds, [this] {
        showLevel();
        jar_->play("collect");
        jar_->queueLoop("collect2");
    });
}

bool GiftRow::take() {
    if (freeGiftSecondsLeft() > 0) return false;
    // One second back, so the new countdown starts with a second already gone.
    Key::freeGiftStamp.set(getAllRewrite() - 1);
    jar_->stopAllActions();
    showCountdown();
    // The jar still shows the full level, so that the tick that follows the claim empties it and writes its 0.
    jar_->play("touch");
    jar_->queue("empty");
    return true;
}

int GiftRow::showCountdown() {
    const int left = freeGiftSecondsLeft();
    const bool ready = left <= 0;
    auto* clock = nodeIn<Label>(button_, clockLabel);
    clock->setText(spacedMinutesSeconds(left));
    setAllVisible({clock, nodeIn(button_, "waiting_face")}, !ready);
    setAllVisible({nodeIn(button_, readyCaption), readyMark_, nodeIn(row_, glow)}, ready);
    button_->setEnabled(ready);
    return jarLevel(left);
}

void GiftRow::showLevel() {
    // A level below zero is written as 0.
    setNumber(nodeIn<Label>(row_, levelLabel), std::max(level_, 0));
}

void GiftRow::sparkle() {
    // The particles go to the glow's own parent because position() is relative to it.
    const Node* light = nodeIn(row_, glow);
    addParticleHealthy(light->parent(), sparkle_, light->position());
}
