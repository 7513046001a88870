/*
 * Takes the player's routes one step at a time and has the captions checked at each stop, then
 * opens a list of early levels and checks the guides that these bring up. Routes are plain data
 * that the fixture's take() carries out, while the guides are driven here step by step, since a
 * shot or a lantern may have to bring them out. Both tests run for each pair of language and
 * screen shape.
 */
#include "host/tour.h"
#include "app/transition_scene.h"

namespace {

// A name can stand twice in a row, as in "quit", where the first tap opens a question whose own
// button has the same name. A stop comes 4.5 seconds after its step unless the step gives its own
// time, as the shot and the combo do with 1.5.
const std::vector<Route> routes{
    {"lives", Start::home, {"add_lives_button", "lives_2/offer_button", "ok_button", "lives_4/free_coins_button"}},
    {"first_purchase",
     Start::regularShopper,
     {"coin_panel/plus_button", "coins_8/buy_button", "(bought 13)", "main_panel/close_button"}},
    {"store", Start::home, {"coin_panel/plus_button", "coins_1/buy_button", "(bought 1)", "main_panel/close_button"}},
    {"gift_pack", Start::home, {"coin_panel/plus_button", "coins_10/buy_button", "(bought 22)"}},
    {"daily", Start::home, {"daily_button"}},
    {"piggy", Start::home, {"piggy_button", "usual_view/action_button", "(bought 14)", "collect_button"}},
    {"no_video", Start::homeWithoutVideos, {"free_coins_tab", "item_3/btn"}},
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
    {"lantern", Start::level, {"red_lantern/red_lantern", "lantern_offer/buy_button", {shot, 1.5f}}},
    {"quit", Start::level, {"settings_button", "quit_button", "quit_button"}},
    {"wheel", Start::lostLevel, {"main_panel/close_button", "wheel_button", "spin_button"}},
    {"give_up", Start::lostLevel, {"main_panel/close_button", "continue_close_button"}},
    {"lose_offer", Start::lostLevelAgain, {"main_panel/close_button", "continue_close_button", "close_button"}},
    {"skull", Start::skullLevel, {shot}},
    {"combo", Start::comboLevel, {{lastOfCombo, 1.5f}}},
    {"win", Start::wonLevel, {"main_panel/close_button", "unlocked_ok_button", "double_offer/double_offer", video}},
};

TEST_P(Tour, FindsEveryScreenWholeAndLegible) {
    take(routes);
}

/// A level whose guides come at the start, after the first shot, or when a lantern is tapped.
struct GuidedLevel {
    int index;
    bool shot = false;
    // Tapped in this order, after the shot if there is one, with a stop after each.
    std::vector<std::string_view> lanterns = {};
};

// The row for 9 makes four stops: guide_9, guide_9_after_a_shot, guide_9_red_lantern and
// guide_9_green_lantern.
const GuidedLevel guidedLevels[] = {
    {0},
    {1},
    {2},
    {3},
    {4, false, {"red_lantern/red_lantern"}},
    {5},
    {7, true},
    {8},
    {9, true, {"red_lantern/red_lantern", "green_lantern/green_lantern"}},
    {10},
    {11},
    {14, true, {"blue_lantern/blue_lantern"}},
    {15},
    {16, true},
    {17, true},
    {60, true},
};

TEST_P(Tour, FindsTheGuidesOfTheFirstLevelsLegible) {
    constexpr std::string_view playGuideButton = "guide_panel/play_box/play_button";
    for (const GuidedLevel& guided : guidedLevels) {
        // The scene change names no level, so the key has to be set before it.
        Key::currentLevel.set(guided.index);
        fadeToScene(TargetScenes::level);
        game->step();
        waitForPlay();
        game->wait(3);
        const std::string name = fillIn("guide_%d", guided.index);
        inspect(name);
        if (guided.shot) {
            // A guide with a button of its own is dismissed before the shot; where there is none,
            // the shot follows at once.
            if (game->canTap(playGuideButton)) takeStep({playGuideButton, 1});
            shoot();
            game->wait(5);  // Until the points of the shot have faded.
            inspect(name + "_after_a_shot");
        }
        for (const std::string_view lantern : guided.lanterns) {
            takeStep({lantern, 1.5f});
            // The path is cut at its slash, so "red_lantern/red_lantern" in level 4 gives the stop
            // guide_4_red_lantern.
            inspect(fillIn("%s_%s", name, lantern.substr(0, lantern.find('/'))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Tour, testing::Combine(testing::ValuesIn(languages), testing::Bool()), nameOf);

}  // namespace
