#pragma once

#include <string>
#include <vector>

#include "support/loopback_server.h"

/// Serves the four promotion lists (the big ad, the left ad, more games and the game groups), each holding the games
/// whose pictures have these names on `server`. The pictures themselves are the caller's to serve.
inline void servePromoLists(LoopbackServer& server, const std::vector<std::string>& names) {
    std::string linkFirst, imageFirst = "heading:", groups;
    for (const std::string& name : names) {
        const std::string image = server.address() + "/" + name, link = "https://games.test/" + name;
        linkFirst += link + "*" + image + "*";
        imageFirst += image + "*" + link + "*";
        groups += "*id*" + image + "*" + link + "*-*-";
    }
    server.serve("/newgame/bigad.php", {linkFirst});
    server.serve("/left_ad/left_ad.php", {linkFirst});
    server.serve("/ad/new_more/new_more.php", {imageFirst});
    server.serve("/ad/get_games_from_pavex2d.php", {groups});
}
