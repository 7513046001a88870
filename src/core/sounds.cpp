/*
 * Plays effects and music as far as the saved settings allow. Popup sounds wait a tenth of a
 * second on a child node, so the sound setting is read when the wait ends, not when the popup
 * asks.
 */
#include "core/sounds.h"

#include "core/player/keys.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"

using namespace engine;

namespace {

constexpr float popupSoundDelay = 0.1f;

// A carrier of its own keeps the sound safe from the popup stopping its actions.
void playShortly(Node* popup, Sound sound) {
    popup->add<Node>()->run(sequence(delay(popupSoundDelay), call([sound] { playSoundSurvey(sound); }), removeSelf()));
}

}  // namespace

void playSoundSurvey(Sound sound) {
    if (!Key::soundOn.get()) return;
    audio().playEffect(std::string(sound.name) + (sound.kind == SoundKind::ogg ? ".ogg" : ".wav"));
}

void CoupleLayerSoundEffect(Node* popup) {
    playShortly(popup, Sounds::popupOpen);
}

void exitLayerPaletteEffect(Node* popup) {
    playShortly(popup, Sounds::popupClose);
}

void startMusic() {
    // Music that is already playing is left alone, whatever firstTune says by now.
    if (!Key::musicOn.get() || audio().isMusicPlaying()) return;
    audio().playMusic(Key::firstTune.get() ? "bg1.mp3" : "see_list.mp3");
}
