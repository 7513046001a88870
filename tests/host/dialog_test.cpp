/*
 * Feeds each list of inputs to a fresh dialog and compares its answer, which stays empty until an
 * input decides it.
 */
#include "host/desktop/dialog.h"

#include "support/game_test.h"

namespace {

using namespace engine;
using DesktopDialog = GameTest;

TEST_F(DesktopDialog, IsAnsweredByAWholeClickOnAButtonOrByAKey) {
    constexpr Vec2 yes{560, 500}, no{160, 500};
    const auto click = [](Vec2 down, Vec2 up) {
        return std::vector<Input>{TouchInput{TouchEvent::began, down}, TouchInput{TouchEvent::ended, up}};
    };
    // Pressing on one button and releasing on the other decides nothing, nor does a click outside
    // both. A newline counts as yes and the back key as no, but a typed "y" is ignored.
    const std::pair<std::vector<Input>, std::optional<bool>> cases[] = {
        {click(yes, yes), true},          {click(no, no), false},
        {click(no, yes), std::nullopt},   {click({}, {}), std::nullopt},
        {{TextInput{"\n"}}, true},        {{KeyCode::back}, false},
        {{TextInput{"y"}}, std::nullopt}, {{WheelInput{yes, {0, -1}}}, std::nullopt}};
    for (const auto& [inputs, answer] : cases) {
        Dialog dialog("Plimbo", "Sure?", "Yes", "No");
        for (const Input& input : inputs) dialog.take(input);
        EXPECT_EQ(dialog.answer(), answer);
    }
}

}  // namespace
