/*
 * Stands in for the game's server, giving each request a sound reply, a garbled one or none.
 * `answer` settles the mood, `soundAnswer` picks a reply by what the URL contains, and garbling
 * works on that finished reply. All draws come from the one seeded `random_`, so a reply also
 * depends on the requests before it.
 */
#include "monkey/moody_server.h"

#include "core/format.h"
#include "drive/temporary_folder.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "monkey/chance.h"
#include "online/server.h"

namespace monkey {
namespace {

constexpr int mostGames = 12;
constexpr int pictureNames = 40;
constexpr int adSettings = 24;
constexpr engine::PixelSize pictureSize{48, 32};

std::string smallPng() {
    const drive::TemporaryFolder folder;
    const auto file = folder.path() / "picture.png";
    engine::savePng(engine::Image(pictureSize), file);
    return engine::readFile(file).value_or("");
}

/// `record` for each of a few games; its %d is a number that names the game's picture.
std::string games(std::string_view record, engine::Random& random) {
    std::string list;
    // The count is drawn once, from 0 to 11, so the list can be empty, and pictures may repeat.
    for (int left = random.below(mostGames); left > 0; --left) list += fillIn(record, random.below(pictureNames));
    return list;
}

std::string adConfiguration(engine::Random& random) {
    std::string settings = oneIn(random, 4) ? "false" : "true";
    for (int setting = 0; setting < adSettings; ++setting) settings += fillIn("*%d", random.below(6));
    return settings;
}

}  // namespace

MoodyServer::MoodyServer(Mood mood, std::uint64_t seed) : mood_(mood), random_(seed), picture_(smallPng()) {}

engine::HttpReply MoodyServer::answer(const std::string& url) {
    // Drawing below `moods - 1` gives 0 to 2 and so leaves out `changeable`, which must stay the
    // last mood.
    switch (mood_ == Mood::changeable ? static_cast<Mood>(random_.below(moods - 1)) : mood_) {
        case Mood::sound: return soundAnswer(url);
        case Mood::garbling: return garbled(soundAnswer(url), random_);
        default: return std::nullopt;
    }
}

std::string MoodyServer::soundAnswer(const std::string& url) {
    const auto asksFor = [&](std::string_view part) { return url.find(part) != std::string::npos; };
    if (asksFor(clockPath)) return localClockReply();
    if (asksFor("ad_config")) return adConfiguration(random_);
    if (asksFor("new_more")) return "heading:" + games("http://pictures/%d.png*http://game*", random_);
    if (asksFor("get_games")) return "heading" + games("*name*http://pictures/%d.png*http://game*1*2", random_);
    // The first match wins, so this broad test comes after the narrower ones.
    if (asksFor(".php")) return games("http://game\thttp://pictures/%d.png\n", random_);
    return picture_;
}

}  // namespace monkey
