#pragma once

#include <string_view>

#include "core/game_state.h"
#include "shop/grants/pack_panel.h"

/// How the scenes differ as hosts: mostly in the z-orders that they give to the shared layers.
struct HostProfile {
    GameType scene = GameType::none;
    int coinStore = 11;
    int packPanel = 22;
    int piggyPayout = 23;
    int piggyBank = 22;
    int noVideoNotice = 100;
    int boosterPopups = 3;
    int settings = 3;
    int rotatingPromo = 9;
    int languagePicker = 10;
    std::string_view moreGamesEvent{};
    /// From the pack panel's OK to the extra-coins offer.
    float extraCoinsDelay = 0.5f;
    /// How the pack panel lists a pack without a row of its own, and draws its OK.
    PackPanel::Look packLook{};

    static constexpr int livesShop = 3, rateUs = 3, moreGames = 1000, bigAd = 1001;
};

const HostProfile& hostProfile(GameType scene);
