/*
 * Keeps one constant profile for each kind of host scene, naming only the values that depart from
 * the defaults in the struct, so a default changed there reaches each profile that leaves it out.
 */
#include "shop/hosting/host_profile.h"

namespace {

constexpr HostProfile home{.scene = GameType::home,
                           .packPanel = 12,
                           .piggyPayout = 12,
                           .piggyBank = 10,
                           .moreGamesEvent = "more_game_level_menu_dialog_open",
                           .extraCoinsDelay = 1.0f / 3,
                           .packLook = {.tiles = false, .okScale = 1.2f}};

constexpr HostProfile level{.scene = GameType::level,
                            .coinStore = 21,
                            .noVideoNotice = 21,
                            .boosterPopups = 2,
                            .settings = 20,
                            .rotatingPromo = 20,
                            .languagePicker = 20,
                            .moreGamesEvent = "more_game_game_menu_dialog_open"};

constexpr HostProfile ballDrop{.scene = GameType::ballDrop};

}  // namespace

// Anything but home and level gets the ball-drop profile. The constants last as long as the
// program, so a caller may keep the reference.
const HostProfile& hostProfile(GameType scene) {
    return scene == GameType::home ? home : scene == GameType::level ? level : ballDrop;
}
