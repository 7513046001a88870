#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One record of a server list: an advertised game, or one token of configuration. It holds whatever the server sent.
struct GameInfo {
    std::string first;
    std::string imageAddress;
    std::string link;
    std::string token;  ///< All that the clock's and the ad configuration's records hold.
    std::string fifth;

    /// What follows the last "/" of the image address.
    std::string imageFileName() const { return imageAddress.substr(imageAddress.rfind('/') + 1); }
    bool operator==(const GameInfo&) const = default;
};

using GameInfoList = std::vector<GameInfo>;

// The grammars of the server's replies. Each gives nothing when the reply is too short to replace the list.

/// Link and image address in turn, each ended by a tab, a line feed or "*". Pairs with an empty half are skipped.
std::optional<GameInfoList> parseLinkPairs(std::string_view reply);
/// After a heading of 8 bytes, image address and link in turn, each ended by "*".
std::optional<GameInfoList> parseImagePairs(std::string_view reply);
/// After a heading of any length, groups of five fields, each begun by "*".
std::optional<GameInfoList> parseGroupsOfFive(std::string_view reply);
/// One record for each token that is not empty, from the last "true" or "false" on.
std::optional<GameInfoList> parseFlags(std::string_view reply);
