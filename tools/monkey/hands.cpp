/*
 * Turns the monkey's decisions into touches on the game and describes each in a short text. Random
 * choices come from one generator seeded at construction, so a call's result depends on the calls
 * before it. When a target is out of reach the methods fall back on one another: shoot on
 * tapButton, and that on tapAnywhere.
 */
#include "monkey/hands.h"

#include "core/format.h"
#include "drive/board_host.h"
#include "engine/scene/stage.h"
#include "levels/aim.h"
#include "monkey/chance.h"

namespace monkey {
namespace {

using engine::Vec2;

constexpr float aimReach = 380;
constexpr int dragMoves = 3;
constexpr int shotsPerButton = 40, shotsPerSwap = 25;

std::string said(std::string_view what, Vec2 point) {
    return fillIn("%s %d %d", what, static_cast<int>(point.x), static_cast<int>(point.y));
}

std::string tapAt(drive::Driver& game, Vec2 point) {
    game.tap(point);
    return said("tap", point);
}

Vec2 pointAt(float degrees) {
    return Measure::launcher + levels::directionOf(degrees) * aimReach;
}

}  // namespace

bool levelIsUncovered(const drive::Driver& game) {
    return game.canTap("tool_bar/settings_button") && !game.canTap("quit_button");
}

std::string Hands::tapButton(drive::Driver& game, int times) {
    std::vector<drive::ShownButton> buttons = game.view().buttons;
    std::erase_if(buttons, [](const drive::ShownButton& button) { return !button.reachable; });
    if (buttons.empty()) return tapAnywhere(game);

    const drive::ShownButton one = anyOf(random_, buttons), other = anyOf(random_, buttons);
    // Of two random buttons the less tapped one wins, which evens out the taps and still lets any
    // button come up, as both picks may be the same.
    const drive::ShownButton& button = taps_[one.path] <= taps_[other.path] ? one : other;
    // Counts one choice, however many taps follow.
    ++taps_[button.path];
    for (int tap = 0; tap < times; ++tap) game.tap(button.box.centre());
    return fillIn("tap %s x%d", button.path, times);
}

std::string Hands::tapAnywhere(drive::Driver& game) {
    return tapAt(game, anyPoint());
}

std::string Hands::drag(drive::Driver& game) {
    Vec2 point = anyPoint();
    std::string start = said("drag from", point);
    game.press(point);
    // The last of these points is also where the touch is released.
    for (int move = 0; move < dragMoves; ++move) game.move(point = anyPoint());
    game.release(point);
    return start;
}

std::string Hands::shoot(drive::Driver& game, bool aiming) {
    const ParameterLayerRiver* board = drive::boardOnStage();
    // Even with a board in reach, about one call in 40 goes to a button.
    if (!board || !levelIsUncovered(game) || oneIn(random_, shotsPerButton)) return tapButton(game);
    if (oneIn(random_, shotsPerSwap)) return tapAt(game, levels::waitingBubble);
    // A tap goes out even while the board accepts no shot, in a random direction.
    if (!aiming || !board->isAccepting())
        return tapAt(game, pointAt(random_.between(-levels::widestAim, levels::widestAim)));

    const levels::Aimer aimer(levels::seenPartOf(board->field(), engine::stage().designSize().height));
    return tapAt(game, pointAt(aimer.best(board->readyKind()).degrees));
}

Vec2 Hands::anyPoint() {
    const engine::Size screen = engine::stage().designSize();
    return {random_.between(0, screen.width), random_.between(0, screen.height)};
}

}  // namespace monkey
