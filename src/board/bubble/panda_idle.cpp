/*
 * Plays random animations on a set of rigs, paced by one named timer on the owner node. Starting
 * afresh replaces the rigs, the moods and the countdown together. A tick that takes the countdown
 * below zero only draws the next mood, and the tick after it plays that mood. Crying swaps the
 * moods alone, so it relies on the rigs and the timer that an earlier start left behind.
 */
#include "board/bubble/panda_idle.h"

#include "core/player/keys.h"
#include "engine/anim/rig.h"
#include "engine/base/random.h"

namespace {

using Mood = PandaIdle::Mood;
using Moods = std::span<const Mood>;

constexpr std::string_view timer = "panda idle";
constexpr float tickSeconds = 0.2F;
constexpr float landingSeconds = 1;
constexpr float newLandingSeconds = 3.6F;
constexpr const char* sit = "sitAni";
constexpr const char* sniffle = "littleCryAni1_3";

constexpr Mood inBubble[] = {{"setPopAni", 4.2F}, {"kickPopAni", 3}, {"cryPopAni", 3.2F}, {"squeezePopAni", 2.2F}};
constexpr Mood newInBubble[] = {{"setPopAni", 2.8F}, {"kickPopAni", 2}, {"cryPopAni", 2.8F}, {"squeezePopAni", 3.8F}};
constexpr Mood seated[] = {{sit, 4}, {"leftLittleHappyAni", 2.3333333F}, {"seeAni", 3}};
constexpr Mood newSeated[] = {{sit, 1.8F}, {"leftLittleHappyAni", 3.4F}, {"seeAni", 2.4F}, {"idleAni", 4}};
constexpr Mood crying[] = {{"littleCryAni1_1", 2.4F}, {"littleCryAni1_2", 4.6F}, {sniffle, 5.2F}};

bool newArt() {
    return Key::newBubbleMotion.get();
}

Moods seatedMoods() {
    return newArt() ? Moods(newSeated) : Moods(seated);
}

}  // namespace

// Draws at once, so that the first tick already plays a mood; with a countdown of 0 alone, that
// tick would be spent on drawing.
void PandaIdle::fidget(std::span<engine::Rig* const> rigs) {
    start(rigs, newArt() ? newInBubble : inBubble, 0);
    initTransparentDownState();
}

void PandaIdle::land(engine::Rig* panda) {
    panda->play("landingAni");
    panda->queueLoop(sit);
    start({&panda, 1}, seatedMoods(), newArt() ? newLandingSeconds : landingSeconds);
}

void PandaIdle::sitAgain(engine::Rig* panda) {
    panda->play(newArt() ? sit : sniffle);
    panda->queueLoop(sit);
    start({&panda, 1}, seatedMoods(), landingSeconds);
}

void PandaIdle::startCrying() {
    moods_ = crying;
    initTransparentDownState();
}

void PandaIdle::stop() {
    owner_.unschedule(timer);
}

void PandaIdle::start(std::span<engine::Rig* const> rigs, Moods moods, float firstMoodAfter) {
    rigs_.assign(rigs.begin(), rigs.end());
    moods_ = moods;
    // Drops a mood drawn from the previous set, which would otherwise play on the new rigs at the
    // next tick.
    pending_ = nullptr;
    secondsLeft_ = firstMoodAfter;
    owner_.schedule(timer, tickSeconds, [this](float seconds) { FetchPandaState(seconds); });
}

void PandaIdle::FetchPandaState(float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ < 0) return initTransparentDownState();
    if (!pending_) return;
    for (engine::Rig* rig : rigs_) {
        rig->play(pending_->animation);
        if (std::string_view(pending_->animation) == sit) rig->queueLoop(sit);
    }
    // Cleared so that the mood starts once and is not restarted on every tick until the countdown
    // ends.
    pending_ = nullptr;
}

void PandaIdle::initTransparentDownState() {
    pending_ = &moods_[engine::random().below(static_cast<int>(moods_.size()))];
    secondsLeft_ = pending_->seconds;
}
