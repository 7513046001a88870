/*
 * Runs the online code against a server on the same machine and checks what it leaves behind:
 * reply lists, notices, the clock, advertisement settings and cached pictures. The parsers are
 * given text directly. The other exchanges script a reply, send a request and let the game wait so
 * that the answer can arrive. Lists and settings sit in static members, so what one exchange
 * stores is still there for the next, and the order within a test matters.
 */
#include "online/server.h"

#include "core/player/user_data.h"
#include "engine/base/notifications.h"
#include "engine/io/files.h"
#include "online/ad_configuration.h"
#include "online/http_helper.h"
#include "online/image_cache.h"
#include "online/server_clock.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using namespace testing;

/// The fields that are not empty, each record ended by ";".
std::string summary(const std::optional<GameInfoList>& list) {
    // No list means that the parser refused the reply, and the old records stay; an accepted reply
    // without records gives empty text instead.
    if (!list) return "unchanged";
    std::string text;
    for (const GameInfo& game : *list)
        text += game.first + game.imageAddress + game.link + game.token + game.fifth + ";";
    return text;
}

TEST(ReplyLists, FollowTheirGrammars) {
    // A pair counts once its last field is ended: L1*I1*L2*I2 gives one record because nothing
    // ends I2. The image grammar passes over eight characters first, so 1234*67* has nothing left
    // and is refused. Groups of five pass over one heading field and drop a remainder such as f.
    // The flag row that starts with x has its first record at false, and the blank field between
    // two newlines gives none.
    const struct {
        decltype(&parseFlags) parse;
        const char* reply;
        const char* expected;
    } cases[] = {
        {parseLinkPairs, "L1*I1\tL2\nI2*", "I1L1;I2L2;"},
        {parseLinkPairs, "L1*I1*L2*I2", "I1L1;"},
        {parseLinkPairs, "L1*I1", ""},
        {parseLinkPairs, "L1", "unchanged"},
        {parseLinkPairs, "L1**L2*I2*", "I2L2;"},
        {parseLinkPairs, "L\r\nI\r\n", "I\rL\r;"},
        {parseImagePairs, "1234*67*", "unchanged"},
        {parseImagePairs, "12345678I\t1*L1**L2*", "I\t1L1;L2;"},
        {parseGroupsOfFive, "heading*a*b*c*d*e*f", "abcde;"},
        {parseGroupsOfFive, "heading*a*b*c*d", "unchanged"},
        {parseFlags, "x*true*1*false\t2\n\n3*", "false;2;3;"},
        {parseFlags, "True*x", "True;x;"},
        {parseFlags, "", ""},
    };
    for (const auto& [parse, reply, expected] : cases) EXPECT_EQ(summary(parse(reply)), expected) << reply;
}

class Online : public GameTest {
protected:
    Online() { chooseServer(server.address()); }

    LoopbackServer server;
};

struct Request {
    std::function<void()> send;
    std::string target;
    // A reference, so that the test reads the helper's own list after each reply and can tell the
    // lists apart by address.
    HttpHelper::List& list;
    const char* notice;
    std::string goodReply;
    std::string records;
};

TEST_F(Online, EachRequestCopesWithEveryKindOfReply) {
    using H = HttpHelper;
    const Request requests[] = {
        {H::sendSelectBigMoresTruckMotorbikeRequest, "/newgame/bigad.php?id=0&lang=en", H::BigMoresGamesInfo,
         "bigMoresGamesInfoRefresh", "L*I*", "IL;"},
        {H::TallHoleSettingMoresGamesInfoRequest, "/left_ad/left_ad.php?id=1&lang=en", H::SettingMoresGamesInfo,
         "settingMoresGamesInfoRefresh", "L\tI\n", "IL;"},
        {H::sendSelectMatrixGamesInfoFrenchman, "/ad/new_more/new_more.php?id=0&lang=zh", H::MoresGamesInfo,
         "moresGamesInfoRefresh", "heading:I*L*", "IL;"},
        {H::sendSelectGamesYourselfRowset, "/ad/get_games_from_pavex2d.php?id=0&lang=zh", H::GamesInfo,
         "gamesInfoRefresh", "*a*I*L*d*e", "aILde;"},
        {[] { H::sendSelectViewTimeFlexibilityInfoRequest(62); }, "/game_config/get_config.php?package=62",
         H::NetTimeDataInfo, "NetTimeDataInfoRefresh", "time\n", "time;"},
        {[] { H::CriticalSelectVowelADInfoRequest(62, "pl"); }, "/ad/get_ad_config.php?package=62&lang=pl",
         H::ShowADInfo, "ShowAdInfoRefresh", "true*5", "true;5;"},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.target);
        int notices = 0;
        const auto subscription = engine::notifications().observe(request.notice, [&] { ++notices; });
        // Limits left out fall back to the defaults, so the 30 ms limit of one exchange does not
        // reach the next.
        const auto exchange = [&](ServedReply reply, const engine::HttpLimits& limits = {}) {
            server.serve("*", std::move(reply));
            engine::http().setLimits(limits);
            request.send();
            game->wait(0.1);
            return summary(*request.list);
        };

        // The good reply has to come first: it fills the list, and the failures after it are
        // judged by whether those records are still there.
        EXPECT_EQ(exchange({request.goodReply}), request.records);
        EXPECT_THAT(server.takeRequests(), Contains(request.target));
        // Eight ended fields satisfy each of the four grammars, so it is the status that has to
        // keep this body out.
        EXPECT_EQ(exchange({"x*x*x*x*x*x*x*x*", 503}), request.records);
        EXPECT_EQ(exchange({std::string(5 << 20, '*')}), request.records);
        EXPECT_EQ(exchange({.body = "x*x*", .delayMilliseconds = 400}, {.totalTime = std::chrono::milliseconds(30)}),
                  request.records);
        EXPECT_EQ(notices, 1);

        const bool isFlagList = &request.list == &H::NetTimeDataInfo || &request.list == &H::ShowADInfo;
        // The length is given because the zero byte would otherwise end the text after one
        // character.
        const std::string garbled("\xff\0<html>\xc3", 9);
        EXPECT_EQ(exchange({""}), isFlagList ? "" : request.records);
        EXPECT_EQ(exchange({garbled}), isFlagList ? garbled + ";" : request.records);
        // Both replies raise the notice, from 1 to 3, even for the lists that refused them and
        // kept their records.
        EXPECT_EQ(notices, 3);
    }
}

TEST_F(Online, TheClockAsksOnceAMinuteUntilItHasAPlausibleTime) {
    const auto tick = [this](int seconds) {
        // Each call stands for one second. Taking the requests also empties the server's record,
        // so the next count starts from nothing.
        for (int i = 0; i < seconds; ++i) WinterTimeData::updateIcon();
        game->wait(0.1);
        return server.takeRequests().size();
    };
    server.serve("*", {"<html>Please sign in to the network</html>"});
    WinterTimeData::getInstance();
    EXPECT_EQ(tick(58), 1u);
    EXPECT_FALSE(WinterTimeData::netCriticalIsReady());
    EXPECT_EQ(UserData::Single_threadedDailyDay(), -1);

    server.serve("*", {"2026-12-21 10:30:45\r\n"});
    EXPECT_EQ(tick(1), 1u);
    // 21 December is day 355 of 2026, and 355 * 86400 + 10 * 3600 + 30 * 60 + 45 = 30709845.
    EXPECT_EQ(WinterTimeData::HoleTallTimeAllSecs(), 30709845);
    EXPECT_EQ(tick(3600), 0u);
    EXPECT_EQ(WinterTimeData::HoleTallTimeAllSecs(), 30709845 + 3600);
    // The ticks have moved the total on to 11:30:45, while the hour read here is still the one in
    // the answer.
    EXPECT_EQ(WinterTimeData::getFlexibilityTimeHour(), 10);
}

TEST(ServerTimeText, MustBeARealDate) {
    EXPECT_TRUE(parseServerTime("2028-02-29 23:59:59"));
    // 2026 is no leap year, hours end at 23, and the last year has too many digits for a 64-bit
    // integer.
    for (const char* text :
         {"", "true", "12", "2026-12-21", "2026-02-29 10:00:00", "2026-13-01 10:00:00", "2026-00-01 10:00:00",
          "0000-01-01 00:00:00", "2026-01-01 24:00:00", "99999999999999999999-01-01 10:00:00"}) {
        EXPECT_FALSE(parseServerTime(text)) << text;
    }
}

TEST_F(Online, TheDailyRewardComesRoundOnTheLocalClockAnswer) {
    chooseServer("local");
    WinterTimeData::getInstance();
    game->step();
    EXPECT_EQ(WinterTimeData::HoleTallTimeAllSecs(), 60 * 86400 + 10 * 3600 + 15 * 60 + 7);
    EXPECT_EQ(UserData::Single_threadedDailyDay(), 1);

    UserData::setMoscowCount(1);
    UserData::setDaiyAirconditionerTime();
    UserData::ChanceLastDaiyTime();
    // A full day of ticks is not yet enough: the next reward is due one second after it.
    for (int second = 0; second < 86400; ++second) WinterTimeData::updateIcon();
    EXPECT_EQ(UserData::Single_threadedDailyDay(), -1);
    WinterTimeData::updateIcon();
    EXPECT_EQ(UserData::Single_threadedDailyDay(), 2);
}

TEST_F(Online, TheAdConfigurationLoadsOnlyTheRecordsItHas) {
    *HttpHelper::ShowADInfo = *parseFlags("false*5*6*7");
    VeeAdData& ads = *VeeAdData::getInstance();
    ads.getFn0();
    ads.getFn3();
    ads.getFn5();
    EXPECT_FALSE(ads.getBShowBed());
    EXPECT_EQ(ads.getCinemaOwn(), 7);
    EXPECT_EQ(ads.ModifierShowMetreDelayTime(), 1);
    for (const auto& [id, code] : {std::pair{31, "pl"}, {65, "en"}, {11, "en"}}) {
        UserData::setHeyLang(id);
        EXPECT_EQ(VeeAdData::getLanguage(), code);
    }
}

class PromoPictures : public Online {
protected:
    PromoPictures() {
        const auto file = dataFolder.path() / "served.png";
        engine::savePng(engine::Image({3, 2}), file);
        server.serve("/good.png", {*engine::readFile(file)});
    }

    void request(const std::string& path, const std::string& fileName) {
        const auto note = [this](engine::Node*, const engine::Frame& frame) {
            // A missing frame is noted as 0, which keeps an answer without a picture apart from no
            // answer at all.
            widths.push_back(frame ? frame->size.width : 0);
        };
        InteractsDownloaderWatchtower::DbmsHttpRequest(requester, note, server.address() + path, requester, fileName);
    }

    engine::Ref<engine::Node> requester = engine::make<engine::Node>();
    std::vector<float> widths;
};

TEST_F(PromoPictures, AreDownloadedOnceAndThenComeFromTheCache) {
    request("/good.png", "save.db");
    EXPECT_THAT(widths, IsEmpty());
    game->wait(0.1);
    request("/good.png", "save.db");
    // There is no wait after the second request, so the cache has to answer within the call.
    EXPECT_THAT(widths, ElementsAre(3, 3));
    EXPECT_THAT(server.takeRequests(), SizeIs(1));
    EXPECT_NE(engine::readFile(dataFolder.path() / "save.db"), engine::files().readCached("save.db"));
}

TEST_F(PromoPictures, ThatFailOrWouldLeaveTheCacheAreNeverAnswered) {
    for (const std::string name : {"", ".", "..", "../save.db", "a\\b.png", "a.png\r"}) request("/good.png", name);
    request("/good.png", std::string(300, 'n'));
    request("/absent.png", "absent.png");
    game->wait(0.1);
    EXPECT_THAT(widths, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(engine::files().folders().cache));
}

TEST_F(PromoPictures, ThatAreNoneGiveNoFrameAndAGoneRequesterHearsNothing) {
    server.serve("/page.png", {"<html>"});
    request("/page.png", "page.png");
    game->wait(0.1);
    request("/good.png", "good.png");
    // The node must be gone before the reply arrives, so the last reference is dropped and the
    // node collected ahead of the wait.
    requester = nullptr;
    engine::Object::collectUnheld();
    game->wait(0.1);
    EXPECT_THAT(widths, ElementsAre(0));
}

}  // namespace
