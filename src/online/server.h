#pragma once

#include <string>
#include <string_view>

/// Chooses the makers' server for this run: a host name or an http(s) address; "none", for which every request
/// fails; or "local", which answers the clock request from the local clock and has empty lists.
void chooseServer(std::string_view setting);
/// The setting that the game was built with.
std::string defaultServer();

/// The address of a path on the server.
std::string serverAddress(std::string_view pathAndQuery);
/// The number by which the server knows this game.
int serverPackage();

inline constexpr std::string_view clockPath = "/game_config/get_config.php";

/// What a server would answer to the request for the time, by the local clock.
std::string localClockReply();
