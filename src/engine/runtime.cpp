/*
 * Turns real time into fixed steps of the world and passes input to the running scene between
 * them. Time collects in `unspent_`, and each whole step taken from it delivers network replies,
 * runs the scheduler, finishes the stage and only then collects unheld objects. The background
 * flag stops the world and its input.
 */
#include "engine/runtime.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/base/wall_clock.h"
#include "engine/io/http.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/ui/text_field.h"

namespace engine {

Runtime::~Runtime() {
    touches_ = {};
    stage().clear();
    Object::collectUnheld();
    endRun();
    // The singletons go only now, and their destructors may have woken a service again.
    Object::collectUnheld();
    endRun();
}

void Runtime::step() {
    wallClock().advance(stepSeconds);
    if (inBackground_) return;
    http().deliverReplies();
    scheduler().step();
    stage().finishStep();
    touches_.dropLostFollowers();
    Object::collectUnheld();
}

int Runtime::advance(double seconds) {
    if (inBackground_) return 0;
    unspent_ = std::min(unspent_ + seconds, maxStepsPerFrame * stepSeconds);
    int steps = 0;
    // 0.04 s is 2.4 steps: two run and 0.4 of one waits for the next frame. The slack forgives
    // rounding, so `unspent_` may end a hair below zero.
    for (; unspent_ + timeSlack >= stepSeconds; unspent_ -= stepSeconds, ++steps) step();
    return steps;
}

void Runtime::send(const Input& input) {
    Scene* scene = stage().scene();
    // Such input is dropped, not queued.
    if (!scene || inBackground_ || stage().fading()) return;
    if (const auto* touch = std::get_if<TouchInput>(&input)) {
        switch (touch->event) {
            case TouchEvent::began: return touches_.begin(*scene, touch->point);
            case TouchEvent::moved: return touches_.move(touch->point);
            case TouchEvent::ended: return touches_.end(touch->point);
            case TouchEvent::cancelled: return touches_.cancel();
        }
    }
    if (const auto* key = std::get_if<KeyCode>(&input)) routeKey(*scene, *key);
    if (const auto* wheel = std::get_if<WheelInput>(&input)) routeWheel(*scene, wheel->point, wheel->notches);
    if (const auto* typed = std::get_if<TextInput>(&input)) typeIntoFocusedField(typed->text);
}

void Runtime::enterBackground() {
    // Must come now: `send` ignores the finger's release while in the background.
    touches_.cancel();
    audio().pause();
    inBackground_ = true;
}

void Runtime::enterForeground() {
    audio().resume();
    inBackground_ = false;
    unspent_ = 0;
}

}  // namespace engine
