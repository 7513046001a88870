// The tour again, with a server that advertises five games: the surfaces that show them, and the popups that they
// share the screen with.

#include <algorithm>
#include <cmath>

#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "host/tour.h"
#include "online/server.h"
#include "support/loopback_server.h"

namespace {

const std::vector<std::string> games{"kite.png", "moon.png", "fern.png", "wave.png", "plum.png"};

/// A game's picture, `width` by 128: a rounded tile in a colour of its own, with a light disc on it.
std::string picture(int number, int width, const std::filesystem::path& folder) {
    constexpr int height = 128;
    constexpr float corner = 24, disc = 32;
    const engine::Pixel tones[] = {
        {239, 108, 76, 255}, {82, 130, 226, 255}, {96, 186, 92, 255}, {240, 190, 60, 255}, {164, 98, 212, 255}};
    const engine::Pixel tone = tones[number % std::size(tones)];
    const float halfWidth = width / 2.f, halfHeight = height / 2.f;
    engine::Image image({width, height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f - halfWidth, py = y + 0.5f - halfHeight;
            const float dx = std::max(std::abs(px) - (halfWidth - corner), 0.f);
            const float dy = std::max(std::abs(py) - (halfHeight - corner), 0.f);
            // Coverage over the last unit of each edge, so that the shapes are smooth when drawn larger.
            const float tile = std::clamp(corner - std::hypot(dx, dy), 0.f, 1.f);
            const float light = std::clamp(disc - std::hypot(px, py + 6), 0.f, 1.f);
            const float shade = 1.1f - 0.35f * y / height;
            const auto channel = [&](std::uint8_t value) {
                const float base = std::min(255.f, value * shade);
                return static_cast<std::uint8_t>(base + (250 - base) * light);
            };
            image.at(x, y) = {channel(tone.r), channel(tone.g), channel(tone.b), static_cast<std::uint8_t>(255 * tile)};
        }
    }
    const auto file = folder / "picture.png";
    engine::savePng(image, file);
    return *engine::readFile(file);
}

/// Answers the clock with the tour's time, and the four lists with the five games.
LoopbackServer& servedGames() {
    static drive::TemporaryFolder folder;
    static LoopbackServer server;
    static const bool serving = [] {
        std::string linkFirst, imageFirst = "heading:", groups;
        for (int number = 0; number < std::ssize(games); ++number) {
            const std::string image = server.address() + "/" + games[number];
            const std::string link = "https://games.test/" + games[number];
            linkFirst += link + "*" + image + "*";
            // The more-games panel shows its first game in a wide banner.
            imageFirst += (number == 0 ? server.address() + "/banner.png" : image) + "*" + link + "*";
            groups += "*id*" + image + "*" + link + "*-*-";
            server.serve("/" + games[number], {picture(number, 128, folder.path())});
        }
        server.serve("/banner.png", {picture(0, 256, folder.path())});
        const engine::DateTime now = drive::Options{}.now;
        server.serve(std::string(clockPath), {fillIn("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                                                     now.hour, now.minute, now.second)});
        server.serve("/newgame/bigad.php", {linkFirst});
        server.serve("/left_ad/left_ad.php", {linkFirst});
        server.serve("/ad/new_more/new_more.php", {imageFirst});
        server.serve("/ad/get_games_from_pavex2d.php", {groups});
        return true;
    }();
    (void)serving;
    return server;
}

class OnlineTour : public Tour {
protected:
    OnlineTour() : Tour(online()) {}

    static drive::Options online() {
        drive::Options chosen = options();
        chosen.server = servedGames().address();
        return chosen;
    }
};

const std::vector<Route> routes{
    {"promo_home", Start::home, {"daily_button"}},
    {"promo_settings", Start::home, {"settings_button", "more_games_button"}},
    {"promo_big_ad", Start::home, {"settings_button", "quit_button"}},
    {"promo_rate", Start::home, {"home_rate_button"}},
    {"promo_piggy", Start::home, {"piggy_button"}},
    {"promo_level_start", Start::home, {"play_button/play_button", "swap_seat/swap_seat"}},
    {"promo_level", Start::level, {"settings_button", "quit_button"}},
    {"promo_booster", Start::level, {"red_lantern/red_lantern"}},
    {"promo_lost", Start::lostLevel, {"main_panel/close_button"}},
    {"promo_start_ad", Start::relaunch, {}},
};

TEST_P(OnlineTour, FindsThePromotedGamesWhole) {
    take(routes);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, OnlineTour, testing::Combine(testing::ValuesIn(languages), testing::Bool()),
                         nameOf);

}  // namespace
