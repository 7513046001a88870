#pragma once

// A tour by touches of the screens that a player can reach, in every language and on both screens. Nothing may be
// missing, and no caption may leave the screen or its button, run into another, or be too small to read.
// With PLIMBO_TOUR_PICTURES set, each stop is kept in the build folder's pictures/.

#include <string>
#include <string_view>
#include <vector>

#include "data/text_files.h"
#include "support/home_test.h"

/// Where a route begins.
enum class Start {
    home,
    fullStarBox,
    /// The coin store has been opened often, which brings its first-purchase offer.
    regularShopper,
    level,
    lostLevel,
    wonLevel,
    /// The Java side has no video to show.
    homeWithoutVideos,
    /// Lost for the fifth time in a row, which brings the twenty-minute offer.
    lostLevelAgain,
    /// Six shots in a row have burst a group; `lastOfCombo` fires the seventh.
    comboLevel,
    /// A shot that lands on a skull ends the play.
    skullLevel,
    /// The game is started again, as on a later day.
    relaunch,
};

/// Steps other than taps: `video` watches one, `shot` fires straight up, and "(bought N)" has the Java side deliver
/// store item N.
constexpr std::string_view video = "(video)", shot = "(shot)", lastOfCombo = "(combo)", bought = "(bought ";

struct Step {
    constexpr Step(std::string_view button, float settle = 4.5f) : button(button), settle(settle) {}
    constexpr Step(const char* button, float settle = 4.5f) : Step(std::string_view(button), settle) {}
    std::string_view button;
    /// How long what the step sets in motion is given before the stop.
    float settle;
};

struct Route {
    std::string name;
    Start start;
    /// With a stop after each.
    std::vector<Step> steps;
};

using TourParameters = std::tuple<Language, bool>;

class Tour : public HomeTest, public testing::WithParamInterface<TourParameters> {
protected:
    static constexpr int level = 80;

    Tour() : Tour(options()) {}
    explicit Tour(drive::Options options);

    static drive::Options options() { return {.tall = std::get<bool>(GetParam())}; }

    /// Takes each route from its start, stopping after each step.
    void take(const std::vector<Route>& routes);
    void begin(Start start);
    void takeStep(const Step& step);
    /// Fires once the board takes touches, so that the shot lands in that cell.
    void fireAt(Cell cell);
    /// Checks the captions that have come up since the last stop, and keeps a picture.
    void inspect(const std::string& stop);

private:
    void prepareSave();

    std::vector<drive::ShownText> textsSeen_;
};

std::string nameOf(const testing::TestParamInfo<TourParameters>& info);
