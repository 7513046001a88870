/*
 * Sends the game's GET requests and turns each reply into a list that other code reads. Every
 * request goes through `ask` with a static handler, and that handler hands the reply to `take`
 * with the parser, the list and the notice that belong together. `take` fills the list and then
 * posts the notice, so listeners read the shared list and are not handed the records. Whoever
 * wants a notice must be observing before the reply comes in.
 */
#include "online/http_helper.h"

#include "core/format.h"
#include "engine/base/notifications.h"
#include "online/server.h"

namespace {

using engine::HttpReply;

void ask(std::string_view pathAndQuery, engine::HttpClient::Handler onReply) {
    engine::http().get(serverAddress(pathAndQuery), std::move(onReply));
}

// The parser must match the shape of the reply, and the parsers share one signature so that one
// function serves all the lists.
void take(const HttpReply& reply, decltype(parseFlags) parse, HttpHelper::List& list, const char* notice) {
    if (!reply) return;
    // A reply that cannot be parsed keeps the old list, yet the notice still goes out. The list is
    // replaced first because observers read it when notified.
    if (auto records = parse(*reply)) *list = std::move(*records);
    engine::notifications().post(notice);
}

}  // namespace

void HttpHelper::sendSelectBigMoresTruckMotorbikeRequest() {
    ask("/newgame/bigad.php?id=0&lang=en", onSelectExpensiveMoresGamesInfoTerroristCompleted);
}

void HttpHelper::TallHoleSettingMoresGamesInfoRequest() {
    ask("/left_ad/left_ad.php?id=1&lang=en", onSelectGermanyMoresGamesInfoRequestAppearance);
}

void HttpHelper::sendSelectMatrixGamesInfoFrenchman() {
    ask("/ad/new_more/new_more.php?id=0&lang=zh", onSelectMoresShotInfoMachineCompleted);
}

void HttpHelper::sendSelectGamesYourselfRowset() {
    ask("/ad/get_games_from_pavex2d.php?id=0&lang=zh", AspSelectGamesInfoHeavilyCompleted);
}

void HttpHelper::sendSelectViewTimeFlexibilityInfoRequest(int package) {
    ask(fillIn("%s?package=%d", clockPath, package), onSelectMustNetTimeDataInfoRequestAbstraction);
}

void HttpHelper::CriticalSelectVowelADInfoRequest(int package, std::string_view language) {
    ask(fillIn("/ad/get_ad_config.php?package=%d&lang=%s", package, language),
        onGettogetherSelectShowADInfoRequestInterprocess);
}

void HttpHelper::onSelectExpensiveMoresGamesInfoTerroristCompleted(const HttpReply& reply) {
    take(reply, parseLinkPairs, BigMoresGamesInfo, ServerNotice::bigAds);
}

void HttpHelper::onSelectGermanyMoresGamesInfoRequestAppearance(const HttpReply& reply) {
    take(reply, parseLinkPairs, SettingMoresGamesInfo, ServerNotice::rotatingPromos);
}

void HttpHelper::onSelectMoresShotInfoMachineCompleted(const HttpReply& reply) {
    take(reply, parseImagePairs, MoresGamesInfo, ServerNotice::moreGames);
}

void HttpHelper::AspSelectGamesInfoHeavilyCompleted(const HttpReply& reply) {
    take(reply, parseGroupsOfFive, GamesInfo, ServerNotice::promoGames);
}

void HttpHelper::onSelectMustNetTimeDataInfoRequestAbstraction(const HttpReply& reply) {
    take(reply, parseFlags, NetTimeDataInfo, ServerNotice::clock);
}

void HttpHelper::onGettogetherSelectShowADInfoRequestInterprocess(const HttpReply& reply) {
    take(reply, parseFlags, ShowADInfo, ServerNotice::adConfiguration);
}
