/*
 * Picks the games that the promo surfaces show, by chance or by what was tapped. The functions
 * keep no state and leave the caller's list untouched. The random ones draw from the shared
 * generator, so a reseeding beforehand decides their result.
 */
#include "online/promo/choices.h"

#include <algorithm>

#include "core/draws.h"
#include "engine/base/random.h"

namespace {

constexpr int rotationLength = 5;

/// The file name of the icon that goes with a banner: "game.jpg" for "gameb.jpg". Empty when there is none.
std::string companionOf(const std::string& banner) {
    // Only a name whose first 'b' begins the ending matches; "icon.jpg" has no 'b', is compared
    // with "icon.jpgb.jpg" and fails.
    const std::string stem = banner.substr(0, banner.find('b'));
    return banner == stem + "b.jpg" ? stem + ".jpg" : "";
}

bool isBanner(const GameInfo& game) {
    return game.imageFileName().find('b') != std::string::npos;
}

}  // namespace

GameInfoList withoutImage(GameInfoList games, std::string_view fileName) {
    std::erase_if(games, [&](const GameInfo& game) { return game.imageFileName() == fileName; });
    return games;
}

std::array<GameInfo, 5> drawPromoGames(const GameInfoList& games) {
    const int count = static_cast<int>(games.size());
    std::array<GameInfo, 5> drawn{games[engine::random().below(count)]};
    std::array<int, 4> order{};
    GetBackground(order, count);
    std::ranges::transform(order, drawn.begin() + 1, [&](int index) { return games[index]; });
    return drawn;
}

GameInfoList drawRotation(const GameInfoList& games) {
    const int count = static_cast<int>(games.size());
    const int start = engine::random().below(count) + 1;
    GameInfoList rotation;
    // The remainder wraps the index round: with 3 games and a start of 3, the picks are 0, 1, 2,
    // 0, 1.
    for (int step = 0; step < rotationLength; ++step) rotation.push_back(games[(start + step) % count]);
    return rotation;
}

std::array<GameInfo, 5> chooseMoreGames(const GameInfoList& games, const std::function<bool(const GameInfo&)>& tapped) {
    // Relies on the banners standing first in the list, since it skips as many records as there
    // are banners.
    GameInfoList icons(games.begin() + std::ranges::count_if(games, isBanner), games.end());
    if (const std::string companion = companionOf(games.front().imageFileName()); !companion.empty()) {
        icons = withoutImage(std::move(icons), companion);
    }
    std::stable_partition(icons.begin(), icons.end(), std::not_fn(tapped));

    std::array<GameInfo, 5> slots{games.front()};
    // Cuts to four or pads with empty games: from "ab.jpg", "a.jpg" and "d.jpg" only "d.jpg" is
    // left here, and three slots stay empty.
    icons.resize(slots.size() - 1);
    std::ranges::move(icons, slots.begin() + 1);
    return slots;
}
