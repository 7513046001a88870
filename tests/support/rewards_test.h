#pragma once

#include "core/clock.h"
#include "core/java/java_reports.h"
#include "core/player/user_data.h"
#include "online/server_clock.h"
#include "support/home_test.h"

/// The home scene with videos on offer and today's daily reward taken, on the normal screen or the tall one.
class RewardsTest : public HomeTest, public testing::WithParamInterface<bool> {
public:
    static std::string screenName(const testing::TestParamInfo<bool>& info) { return info.param ? "Tall" : "Normal"; }

protected:
    RewardsTest() : HomeTest(screenOptions()) {
        game->waitUntil(WinterTimeData::netCriticalIsReady);
        JavaReports::sendVideoStatus(1);
        UserData::getLastTwo_phaseTime();
        UserData::ChanceLastDaiyTime();
        UserData::setDaiyAirconditionerTime();
    }

    /// Taps a button several times in as many steps, whatever becomes of it meanwhile.
    void hammer(std::string_view path) {
        const auto view = game->view();
        const auto button =
            std::ranges::find_if(view.buttons, [path](const auto& b) { return b.path.ends_with(path); });
        ASSERT_NE(button, view.buttons.end()) << path;
        for (int taps = 0; taps < 3; ++taps) game->tap(button->box.centre());
    }

    void look(const std::string& name) { savePicture(name + (GetParam() ? "_tall" : "")); }

private:
    static drive::Options screenOptions() {
        drive::Options chosen;
        chosen.tall = GetParam();
        return chosen;
    }
};
