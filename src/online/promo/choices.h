#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "online/reply_lists.h"

// Which games of a list the promo surfaces show.

/// The list without the records whose image has that file name: this game's own.
GameInfoList withoutImage(GameInfoList games, std::string_view fileName);

/// One game for the single button, then four for the panel: different ones, and the first of the list only where there
/// are too few others. The list is not empty.
std::array<GameInfo, 5> drawPromoGames(const GameInfoList& games);

/// Five games in the list's order, from a random start and round again. The list is not empty.
GameInfoList drawRotation(const GameInfoList& games);

/// The banner, then four icons: the untapped ones first, and never the banner's own icon. A slot for which there is no
/// game stays empty. The list is not empty.
std::array<GameInfo, 5> chooseMoreGames(const GameInfoList& games, const std::function<bool(const GameInfo&)>& tapped);
