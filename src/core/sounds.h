#pragma once

#include <string_view>

namespace engine {
class Node;
}

enum class SoundKind { wav = 0, ogg = 1 };

/// A sound effect: `constexpr Sound bought{"zemko_pa_beg_but", SoundKind::ogg};`.
struct Sound {
    std::string_view name;
    SoundKind kind = SoundKind::wav;
};

/// The sounds that many screens share.
struct Sounds {
    static constexpr Sound click{"zemko_pa_div_roundtrip"};
    static constexpr Sound popupOpen{"zemko_pa_rim_though", SoundKind::ogg};
    static constexpr Sound popupClose{"zemko_pa_glo_unless", SoundKind::ogg};
    static constexpr Sound coins{"zemko_pa_pol_flat", SoundKind::ogg};
    static constexpr Sound bought{"zemko_pa_beg_but", SoundKind::ogg};
};

/// Plays an effect once, if sound is on.
void playSoundSurvey(Sound sound);
inline void playSoundSurvey(std::string_view name, SoundKind kind) {
    playSoundSurvey({name, kind});
}

/// A popup's opening sound, in a moment; cleaning `popup` up before then cancels it.
void CoupleLayerSoundEffect(engine::Node* popup);
/// The same with its closing sound.
void exitLayerPaletteEffect(engine::Node* popup);

/// Starts the background music, if music is on and none is playing.
void startMusic();
