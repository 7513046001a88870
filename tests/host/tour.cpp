#include "host/tour.h"

#include <cstdlib>

#include <span>

#include "app/transition_scene.h"
#include "core/player/user_data.h"
#include "drive/board_host.h"
#include "online/server_clock.h"
#include "support/legibility.h"

using engine::Rect;

namespace {

/// A caption's box includes its outline and the room for accents.
constexpr float slack = 12;

/// Its pandas sit behind a wall, above rows of colours for the shots and lanterns.
constexpr std::string_view colourfulLevel = R"(
shots 5
stars 1000 2000 3000
order B R Y G
grid
B@ B@ B@ B B B B B B B B B
 ** ** ** ** ** ** ** ** ** ** **
R R Y Y B B G G R R Y Y
 B G G R R Y Y B B G G
Y Y B B G G R R Y Y B B
)";

/// Under walls hang four pairs of red, each below three of blue or yellow, so that each shot of the combo bursts a
/// group: a pair, then the three above it.
constexpr std::string_view pairsLevel = R"(
shots 20
stars 1000 2000 3000
order R B R Y R Y R B
grid
P@ P@ P@ P P P P P P P P P
 ** ** ** ** ** ** ** ** ** ** **
** ** ** ** ** ** ** ** ** ** ** **
 B B Y Y Y B B B Y Y Y
R R ** R R ** R R ** R R **
)";
/// Where each shot of the combo lands: below a pair, then in the gap that it leaves.
constexpr Cell comboShots[] = {{5, 6}, {4, 7}, {5, 3}, {4, 4}, {5, 9}, {4, 10}, {5, 0}};

/// Its only way to the pandas lies through a skull.
constexpr std::string_view skullLevel = R"(
shots 10
stars 1000 2000 3000
order B B B B
grid
B@ B@ B@ B B B B B B B B B
 ** ** ** ** ** ** ** ** ** ** **
** ** ** ** ** XX XX ** ** ** ** **
)";

/// How far two boxes reach into each other, in the direction in which it is least.
float overlap(const Rect& one, const Rect& other) {
    return std::min(std::min(one.right(), other.right()) - std::max(one.left(), other.left()),
                    std::min(one.top(), other.top()) - std::max(one.bottom(), other.bottom()));
}

std::string_view parentOf(std::string_view path) {
    return path.substr(0, path.rfind('/'));
}

}  // namespace

Tour::Tour(drive::Options options) : HomeTest(std::move(options)) {
    game->waitUntil(WinterTimeData::netCriticalIsReady);
    prepareSave();
    arrive(level);
    waitFor("daily_claim_button");
    inspect("daily_gift");
    game->tap("daily_claim_button");
    game->wait(5);
}

void Tour::prepareSave() {
    Key::language.set(std::get<Language>(GetParam()).id);
    InitMenuString();
    Key::coins.set(5000);
    Key::wardrobePandas.set(300);
    Key::showLevelStartDialog.set(true);
    for (const char* seen : {"bShowCosplay", "firstBuildFull", "jacket_buy_2", "bShowFarm"}) setTheatreBool(seen, true);
}

void Tour::take(const std::vector<Route>& routes) {
    for (const Route& route : routes) {
        begin(route.start);
        game->wait(3);
        if (route.start != Start::home || &route == &routes.front()) inspect(route.name);
        int stop = 0;
        for (const Step& step : route.steps) {
            takeStep(step);
            inspect(fillIn("%s_%d", route.name, ++stop));
        }
    }
}

void Tour::begin(Start start) {
    allowVideos();
    Key::lives.set(4);
    Key::piggyGold.set(420);  // Which a won level fills.
    Key::piggyActive.set(true);
    Key::continueVideosToday.set(99);  // So that the wheel is offered.
    Key::boxStars.set(start == Start::fullStarBox ? 20 : 7);
    PassDefaultInt("loseTimes", start == Start::lostLevelAgain ? 5 : 0);
    switch (start) {
        case Start::home:
        case Start::fullStarBox: return arrive(level);
        case Start::homeWithoutVideos: JavaReports::sendVideoStatus(0); return arrive(level);
        case Start::regularShopper: PassDefaultInt("shopInTimes", 10); return arrive(level);
        case Start::relaunch:
            Key::launches.set(5);
            restart();
            game->launch();
            ASSERT_TRUE(game->waitUntil([&] { return game->scene() == "home"; }));
            return;
        case Start::skullLevel: return play(level, skullLevel);
        case Start::comboLevel:
            play(level + 1, pairsLevel);  // Which has not been played, so that its colours come in order.
            for (const Cell cell : std::span(comboShots).first(std::size(comboShots) - 1)) fireAt(cell);
            return;
        case Start::level: return play(level, colourfulLevel);
        case Start::wonLevel:
            play(level, easyLevel);
            shoot();
            return game->wait(12);
        case Start::lostLevel:
        case Start::lostLevelAgain:
            play(level, walledLevel(1));
            shoot();
            return game->wait(2);
    }
}

void Tour::takeStep(const Step& step) {
    if (step.button == video) {
        watchVideo();
    } else if (step.button.starts_with(bought)) {
        JavaReports::notifyItemBought(std::stoi(std::string(step.button.substr(bought.size()))));
    } else if (step.button == shot) {
        shoot();
    } else if (step.button == lastOfCombo) {
        fireAt(std::end(comboShots)[-1]);
    } else {
        tapWhenThere(step.button);
    }
    game->wait(step.settle);
}

void Tour::fireAt(Cell cell) {
    ASSERT_TRUE(game->waitUntil([] { return board().isAccepting(); }));
    const auto point = drive::aimPointFor(board().field(), cell);
    ASSERT_TRUE(point) << "no shot reaches " << testing::PrintToString(cell);
    game->tap(*point);
}

void Tour::inspect(const std::string& stop) {
    SCOPED_TRACE(stop);
    drive::View view = game->view();
    // What the last stop showed may now lie under a popup.
    const std::vector<drive::ShownText> earlier = std::exchange(textsSeen_, view.texts);
    std::erase_if(view.texts, [&](const drive::ShownText& text) {
        return std::ranges::any_of(earlier,
                                   [&](const auto& old) { return old.path == text.path && old.text == text.text; });
    });
    // The points of single bubbles rise from each one as it goes, as close together as the bubbles were.
    std::erase_if(view.texts, [](const drive::ShownText& text) { return text.path.ends_with("bubble_points"); });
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

std::string nameOf(const testing::TestParamInfo<TourParameters>& info) {
    std::string name(std::get<Language>(info.param).tag);
    std::erase(name, '-');
    return name + (std::get<bool>(info.param) ? "Tall" : "");
}
