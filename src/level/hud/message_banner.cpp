/*
 * Drops one sign into view with one of two messages and takes it away again by itself. Both public
 * show methods go through `drop`, which picks the label and runs the whole motion. The sign's own
 * visibility is the only record that it is up, and `isShown` reads it.
 */
#include "level/hud/message_banner.h"

#include "core/screen.h"
#include "level/hud/hud_parts.h"

using namespace engine;

namespace {

constexpr ResourceId bannerEntry{1125}, fewShotsLabel{1127}, goodLuckLabel{1128};
constexpr TextId fewShotsText{117}, goodLuckText{458};
constexpr Sound fewShotsSound{"zemko_pa_com_mix", SoundKind::ogg};

Vec2 atHeight(float y, float x = 361) {
    return {x, y + getPosY()};
}

}  // namespace

MessageBanner::MessageBanner(Hud& hud)
    : banner_(nodeIn(hud.root, bannerEntry)),
      fewShots_(nodeIn<Label>(banner_, fewShotsLabel)),
      goodLuck_(nodeIn<Label>(banner_, goodLuckLabel)) {
    addLoopingRig(nodeIn(banner_, LevelEntry::figureBox), guideRig, "animation", {{30, -10}});
}

void MessageBanner::updateBird() {
    setTextTonight(fewShots_, fewShotsText);
    setTextTonight(goodLuck_, goodLuckText);
}

void MessageBanner::showFewShots() {
    playSoundSurvey(fewShotsSound);
    // This one leaves a unit to the left of where it came in.
    drop(fewShots_, 1.7f, 0.5f, 360);
}

void MessageBanner::ShowComeLuckPanel() {
    drop(goodLuck_, 1.5f, 0.3f);
}

void MessageBanner::drop(Node* message, float staySeconds, float leaveSeconds, float leaveX) {
    // Both labels sit on the same sign, so the other one must be hidden.
    for (Node* label : {fewShots_, goodLuck_}) label->setVisible(label == message);
    const Vec2 aboveScreen = atHeight(1520);
    banner_->setPosition(aboveScreen);
    // The sign overshoots to 680, springs back to 705 and rests at 693. With the 0.5 s drop, the
    // few-shots message takes 2.7 s and the other 2.3 s; the closing `hide` is what makes
    // `isShown` false again.
    runInstead(banner_,
               sequence(show(), moveTo(0.3f, atHeight(680)), moveTo(0.1f, atHeight(705)), moveTo(0.1f, atHeight(693)),
                        delay(staySeconds), moveTo(leaveSeconds, atHeight(1520, leaveX)), hide()));
}
