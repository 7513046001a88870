// What a player hears, played by touches: each moment starts its own sounds, the busiest moments, mixed as the
// device mixes them, stay below full scale, and both tunes loop without a seam.

#include <SDL_mixer.h>

#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <span>

#include "core/java/java_reports.h"
#include "core/store_items.h"
#include "engine/audio/audio.h"
#include "engine/io/files.h"
#include "level/hud/lanterns/lantern_rules.h"
#include "online/server_clock.h"
#include "support/home_test.h"

using namespace testing;

namespace {

/// One sound heard, and when, in seconds from the start of the listening.
struct Heard {
    // Counted in whole steps of the game, so it is no finer than engine::stepSeconds.
    double at;
    std::string file;
};

// The moments further down are plain functions outside the fixture that take a Sounds&. What they
// call must therefore be public here, and the using declarations make inherited members so.
class Sounds : public HomeTest {
public:
    static constexpr int level = 40;
    using GameTest::game;
    using HomeTest::arrive;
    using LevelSceneTest::easyLevel, LevelSceneTest::walledLevel, LevelSceneTest::play, LevelSceneTest::shoot,
        LevelSceneTest::tapWhenThere;

    /// Mixes into nothing, where a device is opened.
    Sounds() {
        // Must be set before a device is opened, because SDL reads the variable when it picks its
        // driver. The destructor unsets it again, so that later tests in the same process do not
        // inherit it.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        game->waitUntil(WinterTimeData::netCriticalIsReady);
        // Coins and lives are ample, so that buying boosters and lanterns or starting a level does
        // not fail for want of them.
        Key::coins.set(5000);
        Key::lives.set(5);
        for (const char* seen : {"bShowCosplay", "firstBuildFull", "jacket_buy_2", "bShowFarm"})
            setTheatreBool(seen, true);
    }

    ~Sounds() override { unsetenv("SDL_AUDIODRIVER"); }

    /// Comes home with today's daily reward taken.
    void home() {
        // The first arrival of a day brings the daily reward; the second shows home without it, so
        // its sounds and its popup do not get in the way of the moment under test.
        arrive(level);
        arrive(level);
        game->wait(2);
    }
    void lose() {
        allowVideos();
        Key::continueVideosToday.set(99);  // So that the wheel is offered.
        play(level, walledLevel(1));
        shoot();
        game->wait(2);
    }
    /// A board that outlasts the blast of all four lanterns, with the four of them loaded.
    void loadEveryLantern() {
        Key::highestLevel.set(level);
        // The grid has 31 rows: a top row of twelve blue balls, then rows of eleven and twelve in
        // turn, and a last row with four empty cells in its middle. Many rows and a star limit out
        // of easy reach keep the level from ending under the blast.
        std::string file = "shots 20\nstars 1000 2000 9000\nlanterns .5 .5 .5 .5\ntools colour\norder R G B Y\ngrid\n";
        for (int row = 0; row < 30; ++row) {
            file += row == 0  ? "B@ B B B B B B B B B B B\n"
                    : row % 2 ? " R R G G B B Y Y R R G\n"
                              : "G G B B Y Y R R G G B B\n";
        }
        play(level, file + "G G B B . . . . G G B B\n");
        // Taps on the lanterns count only once the board takes shots and the menu is ready.
        ASSERT_TRUE(game->waitUntil([] { return board().isAccepting() && hud().menuCanSickleave(); }));
        game->wait(1.2);
        for (const RackLantern& lantern : rackLanterns) {
            game->tap(lantern.place);
            // Each lantern is bought through its own offer, and the pause lets one purchase finish
            // before the next tap.
            tapWhenThere("lantern_offer/buy_button");
            game->wait(2.5);
        }
    }

    /// The sounds of the next `seconds`, with their times.
    std::vector<Heard> listen(double seconds) {
        std::vector<Heard> heard;
        // Sounds are collected before the step, so those already waiting when the listening starts
        // get the time 0. Callers empty the record first and then tap, which puts the tap's own
        // sound at 0.
        for (double at = 0; at < seconds; at += engine::stepSeconds) {
            for (std::string& file : game->takeSounds()) heard.push_back({at, std::move(file)});
            game->step();
        }
        return heard;
    }

    /// The loudest sample of these effects as the device would mix them, music aside: one voice for each, at full
    /// volume, and a copy that starts within 25 ms of the last one of that file dropped.
    static float mixedPeak(const std::vector<Heard>& heard) {
        std::map<std::string, double> lastStart;
        std::vector<float> mix;
        for (const auto& [at, file] : heard) {
            // A dropped copy does not become the last start. With starts at 1.00, 1.02 and 1.03
            // seconds the second is dropped, and the third is kept because it is measured from
            // 1.00.
            if (auto last = lastStart.find(file); last != lastStart.end() && at - last->second < 0.025) continue;
            lastStart[file] = at;
            const Samples samples = decoded(file);
            const auto from = static_cast<size_t>(at * MIX_DEFAULT_FREQUENCY);
            // The mix grows to the end of the latest sound, and the new samples are zero, so
            // sounds can be added in any order of length.
            if (mix.size() < from + samples.size()) mix.resize(from + samples.size());
            for (size_t i = 0; i < samples.size(); ++i) mix[from + i] += samples[i];
        }
        float peak = 0;
        // The sum is kept in floats and not clipped, so a mix that is too loud shows as a peak
        // above 1 instead of stopping at full scale.
        for (const float sample : mix) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    using Samples = std::vector<float>;
    /// One channel of an asset, decoded by the device's own decoders.
    static Samples decoded(const std::string& file) {
        // SDL_mixer loads a file only while a device is open and converts it to that device's
        // format, so the tests that decode open one first. A file that cannot be found fails the
        // test here; one that cannot be loaded comes back empty.
        const auto path = engine::files().find(file);
        EXPECT_TRUE(path) << file;
        Mix_Chunk* chunk = path ? Mix_LoadWAV(path->c_str()) : nullptr;
        if (!chunk) return {};
        const auto* values = reinterpret_cast<const Sint16*>(chunk->abuf);
        // A frame is four bytes, two channels of 16 bits, so 400 bytes give 100 samples. Every
        // second value is the left channel, and dividing by 32768 brings it into the range from -1
        // to just below 1.
        Samples left(chunk->alen / 4);
        for (size_t i = 0; i < left.size(); ++i) left[i] = values[2 * i] / 32768.0f;
        Mix_FreeChunk(chunk);
        return left;
    }
};

/// The files that one sound may be, any one of them.
using OneOf = std::vector<std::string>;

// One line of the table below. `before` sets the scene and its sounds are thrown away; `action` is
// what the player does, and each entry of `heard` must be met by at least one sound of it.
struct Moment {
    std::string name;
    std::function<void(Sounds&)> before, action;
    std::vector<OneOf> heard;
};

const OneOf click{"zemko_pa_div_roundtrip.wav"}, popupOpens{"zemko_pa_rim_though.ogg"},
    popupCloses{"zemko_pa_glo_unless.ogg"}, coins{"zemko_pa_pol_flat.ogg"}, coinLands{"zemko_pa_alg_dustbin.ogg"},
    prize{"zemko_pa_unq_qualifier.ogg"};

// The wait belongs to the action: sounds that start later in a popup's opening or closing are
// heard only if the game runs on.
void tapAndWait(Sounds& test, std::string_view button, double seconds) {
    test.game->tap(button);
    test.game->wait(seconds);
}

// The moments run in this order in one game, and saved state carries over from each to the next.
// The daily reward stands first because it needs the first arrival of the day, and a call of
// home() before it would use that up. A new moment should set the keys it depends on in its own
// `before`.
const std::vector<Moment> moments{
    {"the daily reward offered on the first arrival of the day, and claimed",
     [](Sounds&) {},
     [](Sounds& t) {
         t.arrive(Sounds::level);
         t.tapWhenThere("daily_claim_button");
         t.game->wait(5);
     },
     {{"daily_login_reward.ogg"}, click, popupCloses, coins}},
    {"a button that opens a popup, and its close button",
     [](Sounds& t) { t.home(); },
     [](Sounds& t) {
         tapAndWait(t, "settings_button", 1.5);
         tapAndWait(t, "settings_close_button", 1.5);
     },
     {click, popupOpens, popupCloses}},
    {"the coin store opening",
     [](Sounds& t) { t.home(); },
     [](Sounds& t) { tapAndWait(t, "coin_panel/plus_button", 1.5); },
     {click, {"zemko_pa_pro_unique.ogg"}}},
    {"bought coins landing",
     [](Sounds& t) { t.home(); },
     [](Sounds& t) {
         // Reports the purchase as the Java side would, so the coins land without the store being
         // opened.
         JavaReports::notifyItemBought(StoreItem::firstCoinPack);
         t.game->wait(5);
     },
     {coins}},
    {"a booster chosen and bought before a level",
     [](Sounds& t) {
         // Without this key the play button would not be sure to stop at the dialog where the
         // booster is chosen.
         Key::showLevelStartDialog.set(true);
         t.home();
         tapAndWait(t, "play_button/play_button", 1.5);
     },
     [](Sounds& t) {
         tapAndWait(t, "swap_seat/swap_seat", 1.5);
         tapAndWait(t, "buy_one", 1.5);
     },
     {click, popupOpens, {"zemko_pa_beg_but.ogg"}}},
    {"Ready-Go",
     [](Sounds&) {},
     [](Sounds& t) { t.play(Sounds::level, t.walledLevel(9)); },
     {{"zemko_pa_blu_steiner.ogg"}}},
    {"a shot that frees both pandas with a burst and a drop, and the win",
     [](Sounds& t) {
         // The bank must be active to gain gold from the win, which is what its sound in the list
         // below stands for.
         Key::piggyActive.set(true);
         Key::piggyGold.set(480);
         t.play(Sounds::level, t.easyLevel);
     },
     [](Sounds& t) {
         t.shoot();
         // Long enough for the burst, the drop and the whole sequence of the win, as all of their
         // sounds are expected from this one shot.
         t.game->wait(14);
     },
     {{"zemko_pa_rin_compatible.wav", "zemko_pa_und_carelessly.wav", "zemko_pa_sur_germans.wav"},
      {"zemko_pa_che_comment.wav"},
      {"zemko_pa_bac_popular.wav"},
      {"zemko_pa_fas_control.wav"},
      {"zemko_pa_for_lately.ogg"},
      {"zemko_pa_thi_accordingto.wav"},
      {"zemko_pa_sta_access.ogg"},
      {"zemko_pa_hou_cever.ogg"},
      {"zemko_pa_bor_xml.wav"},
      {"zemko_pa_bri_dictionaries.ogg"},
      {"zemko_pa_saf_path.ogg"},
      {"zemko_pa_fes_mixup.ogg"},
      coins,
      {"PiggyBankGold.ogg"},
      {"zemko_pa_dat_entity.ogg"}}},
    {"a shot that sticks, the last shot gone and the level given up",
     [](Sounds& t) { t.play(Sounds::level, t.walledLevel(1)); },
     [](Sounds& t) {
         t.shoot();
         t.tapWhenThere("main_panel/close_button");
         t.tapWhenThere("continue_close_button");
         t.game->wait(5);
     },
     {{"zemko_pa_pro_fridge.ogg"},
      {"zemko_pa_tex_word.ogg"},
      {"zemko_pa_e_b_restaurant.ogg"},
      {"zemko_pa_hol_quickly.ogg"}}},
    {"the lucky wheel after a loss",
     [](Sounds& t) {
         // The loss belongs to the setting, so its sounds do not count; only the spin and its
         // prize do.
         t.lose();
         t.tapWhenThere("main_panel/close_button");
         t.tapWhenThere("wheel_button");
     },
     [](Sounds& t) {
         t.tapWhenThere("spin_button");
         t.game->wait(10);
     },
     {{"wheel.wav"}, {"zemko_pa_pla_connected.ogg"}, {"zemko_pa_dro_combo.ogg"}, prize}},
    {"four lanterns bought and fired together",
     [](Sounds&) {},
     [](Sounds& t) {
         // Loading is part of the action here, so the sounds of buying are recorded too. They do
         // no harm, as sounds that are not listed are allowed.
         t.loadEveryLantern();
         t.shoot();
         t.game->wait(6);
     },
     {{"zemko_pa_dis_cil.ogg"}, {"zemko_pa_rat_thanksgiving.ogg"}, {"zemko_pa_jac_hooray.ogg"}}},
    {"a full star box opened",
     [](Sounds& t) {
         // Set before coming home, so that the box is already full when home appears.
         Key::boxStars.set(20);
         t.home();
     },
     [](Sounds& t) {
         tapAndWait(t, "star_box", 2);
         tapAndWait(t, "claim_button", 4);
         tapAndWait(t, "claim_button", 4);
     },
     {{"zemko_pa_hou_step.ogg"}, {"zemko_pa_min_factory.ogg"}, coinLands, coins}},
    {"a ball dropped into a bin",
     [](Sounds& t) {
         // One free drop is granted, so that the ball can be dropped without a purchase or a
         // video.
         Key::freeDrops.set(1);
         t.home();
         tapAndWait(t, "free_coins_tab", 1.5);
         tapAndWait(t, "item_2/btn", 3);
     },
     [](Sounds& t) {
         t.game->tap("drop_button");
         // Covers the whole fall: the prize is heard only after the ball has reached a bin.
         t.game->wait(20);
     },
     {{"zemko_pa_gra_egg.ogg"}, {"zemko_pa_for_single_threaded.ogg"}, {"zemko_pa_bos_flag.ogg"}, prize}},
    {"a farm building built, a production started and collected",
     [](Sounds& t) {
         Key::farmExperience.set(7000);
         Key::farmSurplus.set(3000);
         t.home();
         tapAndWait(t, "farm_tab", 1.5);
     },
     [](Sounds& t) {
         tapAndWait(t, "build_indicator/img", 6);
         // The production has to finish within these 16 seconds, or there would be nothing to
         // collect at the next tap.
         tapAndWait(t, "farm_area_1/area_slots/btn_feed_1", 16);
         tapAndWait(t, "farm_area_1/area_slots/btn_collect_1", 2);
     },
     {click, {"zemko_pa_but_log.ogg"}, {"zemko_pa_but_logEnd.ogg"}, {"zemko_pa_sta_top.ogg"}}},
};

TEST_F(Sounds, EachMomentIsHeard) {
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        moment.before(*this);
        // Clears what `before` left behind, so that a sound from the setting cannot pass for one
        // of the action.
        game->takeSounds();
        moment.action(*this);
        const std::vector<std::string> heard = game->takeSounds();
        for (const OneOf& files : moment.heard) {
            // Passes if any file of the group was heard at least once. Order, number and further
            // sounds are not checked, and a miss does not stop the remaining moments.
            EXPECT_TRUE(std::ranges::find_first_of(heard, files) != heard.end())
                << testing::PrintToString(files) << " among " << testing::PrintToString(heard);
        }
    }
}

TEST_F(Sounds, BusyMomentsStayBelowFullScale) {
    ASSERT_TRUE(engine::audio().openDevice());
    float music = 0;
    // Takes the peak of the louder tune, so the result holds whichever of them is playing.
    for (const char* tune : {"bg1.mp3", "see_list.mp3"}) {
        for (const float sample : decoded(tune)) music = std::max(music, std::abs(sample));
    }

    loadEveryLantern();
    game->takeSounds();
    // Nothing runs between this tap and the listening, so the times of the sounds count from the
    // shot.
    game->tap({360, 800});
    const float blast = mixedPeak(listen(8));
    // Adding the two peaks is the worst case, as if the loudest samples of the music and the
    // effects met. Peaks of 0.6 and 0.3 pass with 0.9, and no timing of the music can then exceed
    // full scale.
    EXPECT_LT(blast + music, 1) << "four lanterns at once";

    Key::piggyActive.set(true);
    Key::piggyGold.set(480);
    play(level, easyLevel);
    // The level has just started, and a tap before the board accepts shots would not fire.
    ASSERT_TRUE(game->waitUntil([] { return board().isAccepting(); }));
    game->takeSounds();
    game->tap({360, 800});
    const float win = mixedPeak(listen(14));
    EXPECT_LT(win + music, 1) << "the win with its coins";

    Key::boxStars.set(20);
    // The stars are set first, so that home shows a full box, and home() leaves the daily reward
    // out of the way of the tap.
    home();
    game->tap("star_box");
    game->wait(2);
    game->takeSounds();
    game->tap("claim_button");
    game->wait(4);
    game->tap("claim_button");
    const float box = mixedPeak(listen(4));
    EXPECT_LT(box + music, 1) << "a box opened, its coins landing";
}

TEST_F(Sounds, BothTunesLoopWithoutAGapOrAClick) {
    ASSERT_TRUE(engine::audio().openDevice());
    // The root of the mean square, which a single click hardly moves, unlike a peak. The start
    // value 0.0 makes the sum a double, which matters little for a short edge but keeps the result
    // exact enough.
    const auto loudness = [](std::span<const float> part) {
        return std::sqrt(
            std::transform_reduce(part.begin(), part.end(), 0.0, std::plus{}, [](float s) { return s * s; }) /
            part.size());
    };
    for (const char* tune : {"bg1.mp3", "see_list.mp3"}) {
        SCOPED_TRACE(tune);
        const Samples loop = decoded(tune);
        // Guards the code below: taking the edges of the span needs at least that many samples,
        // and size() - 1 would wrap round for an empty list.
        ASSERT_GT(loop.size(), MIX_DEFAULT_FREQUENCY);
        const std::span whole(loop);
        // A fiftieth of a second, or 20 ms, at each end. Silence there would be heard as a gap at
        // every repeat.
        const size_t edge = MIX_DEFAULT_FREQUENCY / 50;
        EXPECT_GT(loudness(whole.first(edge)), 0.005) << "the start falls silent";
        EXPECT_GT(loudness(whole.last(edge)), 0.005) << "the end falls silent";

        std::vector<float> steps(loop.size() - 1);
        for (size_t i = 0; i + 1 < loop.size(); ++i) steps[i] = std::abs(loop[i + 1] - loop[i]);
        // Brings the step at the 99 per cent mark to its sorted place without sorting the rest. A
        // tune of 1,000,000 samples has 999,999 steps, and the mark is index 989,999. The order of
        // the steps in time is lost, which is fine as only this one is read.
        std::ranges::nth_element(steps, steps.begin() + steps.size() * 99 / 100);
        // When the tune loops, its first sample follows its last. That jump may be no larger than
        // the mark, so that it does not stand out from the tune's own steps.
        EXPECT_LE(std::abs(loop.front() - loop.back()), steps[steps.size() * 99 / 100]) << "the join clicks";
    }
}

}  // namespace
