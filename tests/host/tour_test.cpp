// A tour by touches of the screens that a player can reach, in every language and on both screens. Nothing may be
// missing, and no caption may leave the screen or its button, run into another, or be too small to read.
// With PLIMBO_TOUR_PICTURES set, each stop is kept in the build folder's pictures/.

#include <cstdlib>

#include "app/transition_scene.h"
#include "data/text_files.h"
#include "online/server_clock.h"
#include "support/home_test.h"
#include "support/legibility.h"

using engine::Rect;

namespace {

enum class Start { home, fullStarBox, lostLevel, wonLevel, level };

struct Route {
    std::string name;
    Start start;
    /// Buttons to tap, with a stop after each; `video` watches one instead.
    std::vector<std::string_view> steps;
};

constexpr std::string_view video = "(video)";

const std::vector<Route> routes{
    {"lives", Start::home, {"add_lives_button", "lives_2/offer_button", "ok_button", "free_coins_button"}},
    {"store", Start::home, {"coin_panel/plus_button"}},
    {"daily", Start::home, {"daily_button"}},
    {"piggy", Start::home, {"piggy_button"}},
    {"rate", Start::home, {"home_rate_button"}},
    {"settings", Start::home, {"settings_button", "language_button"}},
    {"gift_cards", Start::home, {"gift_video_button", video, "btn_gift_5"}},
    {"level_box", Start::home, {"milestone_box"}},
    {"star_box_preview", Start::home, {"star_box"}},
    {"star_box", Start::fullStarBox, {"star_box", "claim_button", "claim_button"}},
    {"level_start", Start::home, {"play_button/play_button", "swap_seat/swap_seat", "buy_one"}},
    {"free_coins", Start::home, {"free_coins_tab", "item_3/btn", video}},
    {"ball_drop", Start::home, {"free_coins_tab", "item_2/btn", "drop_button"}},
    {"farm", Start::home, {"farm_tab", "orders_button", "main_panel/close_button", "warehouse_button"}},
    {"wardrobe", Start::home, {"wardrobe_tab", "jacket_tab", "jacket_page/btn_type_3/buy_button"}},
    {"lantern", Start::level, {"red_lantern/red_lantern"}},
    {"quit", Start::level, {"settings_button", "quit_button", "quit_button"}},
    {"wheel", Start::lostLevel, {"main_panel/close_button", "wheel_button", "spin_button"}},
    {"give_up", Start::lostLevel, {"main_panel/close_button", "continue_close_button"}},
    {"win", Start::wonLevel, {"main_panel/close_button", "unlocked_ok_button"}},
};

/// How far two boxes reach into each other, in the direction in which it is least.
float overlap(const Rect& one, const Rect& other) {
    return std::min(std::min(one.right(), other.right()) - std::max(one.left(), other.left()),
                    std::min(one.top(), other.top()) - std::max(one.bottom(), other.bottom()));
}

std::string_view parentOf(std::string_view path) {
    return path.substr(0, path.rfind('/'));
}

class Tour : public HomeTest, public testing::WithParamInterface<std::tuple<Language, bool>> {
protected:
    static constexpr int level = 80;
    /// A caption's box includes its outline and the room for accents.
    static constexpr float slack = 12;

    Tour() : HomeTest({.tall = std::get<bool>(GetParam())}) {
        game->waitUntil(WinterTimeData::netCriticalIsReady);
        Key::language.set(std::get<Language>(GetParam()).id);
        InitMenuString();
        Key::coins.set(5000);
        Key::wardrobePandas.set(300);
        Key::piggyGold.set(420);
        Key::piggyActive.set(true);
        Key::showLevelStartDialog.set(true);
        for (const char* seen : {"bShowCosplay", "firstBuildFull", "jacket_buy_2", "bShowFarm"})
            setTheatreBool(seen, true);
        arrive(level);
        waitFor("daily_claim_button");
        inspect("daily_gift");
        game->tap("daily_claim_button");
        game->wait(5);
    }

    void begin(Start start) {
        allowVideos();
        Key::lives.set(4);
        Key::continueVideosToday.set(99);  // So that the wheel is offered.
        Key::boxStars.set(start == Start::fullStarBox ? 20 : 7);
        if (start == Start::home || start == Start::fullStarBox) return arrive(level);
        play(level, start == Start::wonLevel ? std::string(easyLevel) : walledLevel(1));
        if (start == Start::level) return;
        shoot();
        game->wait(start == Start::wonLevel ? 12 : 2);
    }

    void inspect(const std::string& stop) {
        SCOPED_TRACE(stop);
        drive::View view = game->view();
        // What the last stop showed may now lie under a popup.
        const std::vector<drive::ShownText> earlier = std::exchange(textsSeen, view.texts);
        std::erase_if(view.texts, [&](const drive::ShownText& text) {
            return std::ranges::any_of(earlier,
                                       [&](const auto& old) { return old.path == text.path && old.text == text.text; });
        });
        for (auto text = view.texts.begin(); text != view.texts.end(); ++text) {
            const Rect& box = text->box;
            if (box.right() < 0 || box.left() > 720) continue;  // On a page that has slid away.
            EXPECT_TRUE(box.left() > -slack && box.right() < 720 + slack) << text->path << " leaves the screen";
            if (text->fontSize) {
                EXPECT_GE(*text->fontSize, smallestReadableFont) << text->path << " is too small: " << text->text;
            }
            for (const drive::ShownButton& button : view.buttons) {
                if (parentOf(text->path) != button.path || !button.box.contains(box.centre())) continue;
                EXPECT_LT(box.size.width, button.box.size.width + slack) << text->path << " is wider than its button";
            }
            for (auto other = view.texts.begin(); other != text; ++other) {
                if (parentOf(other->path) != parentOf(text->path)) continue;
                EXPECT_LT(overlap(box, other->box), slack) << text->path << " runs into " << other->path;
            }
        }
        if (!std::getenv("PLIMBO_TOUR_PICTURES")) return;
        const auto& [language, tall] = GetParam();
        savePicture(fillIn("tour_%s%s_%s", std::string(language.tag), tall ? "_tall" : "", stop));
    }

    std::vector<drive::ShownText> textsSeen;
};

TEST_P(Tour, FindsEveryScreenWholeAndLegible) {
    for (const Route& route : routes) {
        begin(route.start);
        game->wait(3);
        if (route.start != Start::home || &route == &routes.front()) inspect(route.name);
        int stop = 0;
        for (const std::string_view step : route.steps) {
            step == video ? watchVideo() : tapWhenThere(step);
            game->wait(4.5);
            inspect(fillIn("%s_%d", route.name, ++stop));
        }
    }
}

TEST_P(Tour, FindsTheGuidesOfTheFirstLevelsLegible) {
    for (const int index : {0, 1, 2, 3, 7, 10, 11}) {
        Key::currentLevel.set(index);
        fadeToScene(TargetScenes::level);
        game->step();
        waitForPlay();
        game->wait(3);
        inspect(fillIn("guide_%d", index));
    }
}

std::string nameOf(const testing::TestParamInfo<Tour::ParamType>& info) {
    std::string name(std::get<Language>(info.param).tag);
    std::erase(name, '-');
    return name + (std::get<bool>(info.param) ? "Tall" : "");
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Tour, testing::Combine(testing::ValuesIn(languages), testing::Bool()), nameOf);

}  // namespace
