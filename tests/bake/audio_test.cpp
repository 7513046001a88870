/*
 * Performs short recipes and checks the samples themselves for loudness and length, then bakes
 * faulty recipes and checks the errors. The first tests skip the bake and play the recipe
 * directly, while the last goes through the catalog.
 */
#include "bake/audio/audio.h"

#include <algorithm>

#include "bake/audio/studio.h"
#include "bake/bakery.h"

namespace {

class AudioBake : public Bakery {
protected:
    // The recipe must name its sound or music "it", or the lookup throws.
    bake::Samples performed(const std::string& recipe) {
        put("audio/a.sounds", recipe);
        return perform(bake::readRecipes({folders.content / "audio/a.sounds"}).at("it"));
    }
    // The largest distance from zero on either side: samples from -0.7 to 0.4 give 0.7. The
    // samples must not be empty.
    static float peak(const bake::Samples& samples) {
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }
};

}  // namespace

TEST_F(AudioBake, LevelsAreMatchedWhateverTheRecipesGain) {
    const float quiet = peak(performed("sound it\nsine 0 0.5 440 gain=0.01"));
    EXPECT_NEAR(peak(performed("sound it\nsine 0 0.5 440 gain=50")), quiet, 0.001);
    // Six decibels down is a factor of about 0.501, hence the half.
    EXPECT_NEAR(peak(performed("sound it level=-6\nsine 0 0.5 440")), quiet / 2, 0.01);
    EXPECT_LE(peak(performed("sound it level=40\nnoise 0 0.5 440")), 0.501);
}

TEST_F(AudioBake, MusicIsAsLongAsItsLongestTrackAndRingsOverIntoItsStart) {
    // Three rests and a chord of 0.25 seconds each make one second. The chord rings on past the
    // end, and since the loop opens with rests, sound in its first 500 samples can only be that
    // tail.
    const bake::Samples loop = performed("music it\nvibraphone 0 0.25 : -*3\n: c4+e4");
    EXPECT_EQ(loop.size(), bake::sampleRate);
    EXPECT_GT(peak({loop.begin(), loop.begin() + 500}), 0.005);
}

TEST_F(AudioBake, FaultsNameTheirLine) {
    put("audio/catalog.txt", "it.ogg -> it");
    for (const auto& [layer, words] : {std::pair("kazoo 0 1 : c4", "kazoo"),
                                       {"harp 0 1 : h4", "not a note"},
                                       {"sine 0 1 440 loud=2", "loud"},
                                       {"sine 0 0 440", "positive"},
                                       {": c4", "without an instrument"}}) {
        put("audio/a.sounds", std::string("sound it\n") + layer);
        EXPECT_THAT(bakeWith(bake::planAudio).errors, failsAt("a.sounds:2", words));
    }
}
