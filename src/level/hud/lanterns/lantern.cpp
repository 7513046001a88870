/*
 * Turns the state of one lantern's slot into what the player sees: the bar, the price or ready
 * mark, the particles and the rig's animations. The slot decides when something happens, and tick
 * passes its events on to the display. A play begins with reset, which hides the button, and enter
 * brings it in; after that tick moves the charge and a separate idle step adds occasional motion.
 */
#include "level/hud/lanterns/lantern.h"

#include "engine/base/random.h"

using namespace engine;

namespace {

constexpr ResourceId priceLabel{256}, readyEntry{1224}, rigPlace{1225}, barEntry{1226}, restAnimation{641};
constexpr TextId readyText{61};
constexpr Sound fullSound{"zemko_pa_gro_host", SoundKind::ogg};
constexpr Placing flarePlacing{{67, 61.71f}, 1.8f, -1};
constexpr int hintFrames = 90, restSeconds = 5;
constexpr float entranceDistance = 150;

}  // namespace

Lantern::Lantern(Node* rack, const RackLantern& lanternKind, int price)
    : kind(lanternKind),
      button_(nodeIn<Widget>(rack, kind.entry, kind.entry)),
      home_(button_->position()),
      hint_(runTimeline(button_->parent(), kind.hintTimeline)),
      bar_(nodeIn<LoadingBar>(button_, barEntry)),
      coin_(nodeIn(button_, "coins")),
      price_(nodeIn<TextWidget>(button_, priceLabel)),
      readyMark_(nodeIn<Label>(button_, readyEntry)),
      rig_(addRig(nodeIn(button_, rigPlace), kind.rig, {kind.lightOffset})) {
    setNumber(price_, price);
}

void Lantern::reset(float chargeRate) {
    slot = {.chargeRate = chargeRate};
    chargeDelay = 0;
    idleSeconds_ = 0;
    // A motion left over from the last play would otherwise carry the button away from its home
    // again.
    button_->stopAllActions();
    button_->setPosition(home_);
    button_->setVisible(false);
    bar_->setPercent(0);
    showReady(false);
    updateOdbcLanternAni({});
}

void Lantern::enter() {
    const bool onLeft = kind.place.x < LevelPlace::centre.x;
    bounceIn(button_, {onLeft ? -entranceDistance : entranceDistance, 0});
}

bool Lantern::tick() {
    const LanternSlot::Event event = slot.tick();
    bar_->setPercent(slot.shown);
    if (event == LanternSlot::Event::firstCharge) {
        // Restarts the idle count, so that an idle motion does not soon cut into this animation.
        idleSeconds_ = 0;
        updateOdbcLanternAni({"normal3"});
    }
    // True only in the tick that fills the lantern, so sound and flare play once per filling.
    if (event != LanternSlot::Event::becameFull) return false;
    showReady(true);
    swingLanternHeight();
    return true;
}

void Lantern::swingLanternHeight() {
    playSoundSurvey(fullSound);
    flare(0, 0.2f);
    updateOdbcLanternAni({"switch"}, "complete");
}

void Lantern::flare(float firstWait, float secondWait) {
    button_->after(firstWait, [this] { addParticles(button_, kind.firstFlareFile, flarePlacing); });
    // The second wait counts from the first burst: waits of 0.1 and 0.3 give bursts at 0.1 and 0.4
    // seconds.
    button_->after(firstWait + secondWait, [this] { addParticles(button_, kind.secondFlareFile, flarePlacing); });
}

void Lantern::updateOdbcLanternAni(std::initializer_list<std::string_view> once, std::string_view loop) {
    // Whatever was playing or queued is dropped, so the latest call wins. With both arguments
    // empty the rig goes straight to its rest animation.
    rig_->clearTracks();
    for (const std::string_view animation : once) rig_->queue(animation);
    rig_->queueLoop(loop.empty() ? NodeName(restAnimation).text : std::string(loop));
}

void Lantern::updateOdbcLanternAniNormal() {
    // The first five calls only count; the sixth restarts the count and has one chance in three of
    // a motion. A full lantern does not count at all.
    if (slot.isFull || ++idleSeconds_ <= restSeconds) return;
    idleSeconds_ = 0;
    if (engine::random().below(3) == 0) updateOdbcLanternAni({"normal4"});
}

void Lantern::hint() {
    hint_.play(0, hintFrames);
}

void Lantern::showReady(bool ready) {
    // The coin's visibility is also what showsPrice reports, so the rack's hints depend on this
    // switch.
    setAllVisible({coin_, price_}, !ready);
    readyMark_->setVisible(ready);
}

void Lantern::release() {
    updateOdbcLanternAni({"release", "normal3", "normal4"});
}

void Lantern::stopButton() {
    button_->stopAllActions();
    // A stopped swing could leave the button tilted.
    button_->setRotation(0);
}

void Lantern::updateBird() {
    setTextTonight(readyMark_, readyText);
}
