/*
 * Turns the server's text replies into lists of records. Each parser splits the reply into tokens
 * and copies them by position into the fields its grammar names. An absent result differs from an
 * empty list: the first means that the reply was too short, the second that it held no usable
 * record.
 */
#include "online/reply_lists.h"

#include <algorithm>

namespace {

constexpr std::string_view anySeparator = "\t\n*";
constexpr std::string_view star = "*";
constexpr std::size_t imagePairsHeading = 8;

/// Empty tokens count, also after a final separator.
std::vector<std::string> tokenize(std::string_view text, std::string_view separators) {
    // Empty text has no tokens; other text starts with one open token, which every separator
    // closes by opening the next. "a*b*" thus gives "a", "b" and "".
    std::vector<std::string> tokens(text.empty() ? 0 : 1);
    for (const char byte : text) {
        if (separators.find(byte) == std::string_view::npos) {
            tokens.back() += byte;
        } else {
            tokens.emplace_back();
        }
    }
    return tokens;
}

/// A pair counts only when a separator ends it.
std::optional<GameInfoList> pairUp(const std::vector<std::string>& tokens, std::string GameInfo::*first,
                                   std::string GameInfo::*second) {
    // Only here does a pair grammar report a short reply. "a*b" has two tokens and passes, but
    // yields an empty list.
    if (tokens.size() < 2) return std::nullopt;
    GameInfoList list;
    // The third token must exist as proof that the second was ended: "a*b*" gives one pair, and
    // "a*b" none.
    for (std::size_t at = 0; at + 2 < tokens.size(); at += 2) {
        GameInfo& game = list.emplace_back();
        game.*first = tokens[at];
        game.*second = tokens[at + 1];
    }
    return list;
}

}  // namespace

std::optional<GameInfoList> parseLinkPairs(std::string_view reply) {
    auto list = pairUp(tokenize(reply, anySeparator), &GameInfo::link, &GameInfo::imageAddress);
    if (list) std::erase_if(*list, [](const GameInfo& game) { return game.link.empty() || game.imageAddress.empty(); });
    return list;
}

std::optional<GameInfoList> parseImagePairs(std::string_view reply) {
    // Cut to the reply's length, because removing more than a view holds is undefined.
    reply.remove_prefix(std::min(reply.size(), imagePairsHeading));
    return pairUp(tokenize(reply, star), &GameInfo::imageAddress, &GameInfo::link);
}

std::optional<GameInfoList> parseGroupsOfFive(std::string_view reply) {
    const std::vector<std::string> tokens = tokenize(reply, star);
    GameInfoList list;
    // Token 0 is the heading. "h*1*2*3*4*5" has six tokens and gives one group from 1 to 5; a last
    // group with fewer than five fields is dropped.
    for (std::size_t at = 1; at + 4 < tokens.size(); at += 5) {
        list.push_back({tokens[at], tokens[at + 1], tokens[at + 2], tokens[at + 3], tokens[at + 4]});
    }
    if (list.empty()) return std::nullopt;
    return list;
}

std::optional<GameInfoList> parseFlags(std::string_view reply) {
    GameInfoList list;
    for (std::string& token : tokenize(reply, anySeparator)) {
        // Clearing before the token is added keeps the flag itself: "x*true*y" leaves "true" and
        // "y".
        if (token == "true" || token == "false") list.clear();
        if (!token.empty()) list.push_back({.token = std::move(token)});
    }
    // Returned even when empty, so this grammar never reports a short reply.
    return list;
}
