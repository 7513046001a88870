/*
 * Makes the same sound and music calls with a driver that opens and one that doesn't, and expects
 * the same results apart from opening the device.
 */
#include "engine/audio/audio.h"

#include "support/game_test.h"

namespace {

using engine::audio;

/// The parameter is SDL's audio driver: one that plays into nothing, or one that doesn't exist.
class Sound : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The variable must be set before the test body opens the device; the destructor clears it for
    // later tests.
    Sound() { setenv("SDL_AUDIODRIVER", GetParam().c_str(), true); }
    ~Sound() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_P(Sound, GoesOnTheSameWithAndWithoutADevice) {
    EXPECT_EQ(audio().openDevice(), GetParam() == "dummy");
    const std::vector<std::string> effects{"wheel.wav", "you_win.ogg", "absent.ogg"};
    for (const std::string& effect : effects) audio().playEffect(effect);
    // An effect whose file is absent is still listed among the sounds.
    EXPECT_EQ(game->takeSounds(), effects);
    expectMissing({"file: absent.ogg"});

    audio().playMusic("bg1.mp3");
    audio().playMusic("see_list.mp3");
    game->background();
    game->foreground();
    EXPECT_EQ(audio().music(), "see_list.mp3");
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, Sound, testing::Values("dummy", "absent"), [](const auto& test) { return test.param; });

}  // namespace
