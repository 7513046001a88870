/*
 * Checks the ways data comes into the game: asset files, plists, notifications and HTTP replies.
 * The file tests read the game's own assets, where a failed read is recorded as missing. The HTTP
 * tests talk to a server on the same machine, and a reply reaches its callback when the client is
 * told to deliver. An HttpReply is either a body, which may be empty, or nothing for a failure.
 */
#include "engine/base/notifications.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/plist.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using namespace engine;
using namespace testing;

using FilesTest = GameTest;

TEST_F(FilesTest, FindsAssetsWithAndWithoutThePrefixAndRecordsTheRest) {
    EXPECT_TRUE(files().read("pictures.plist"));
    EXPECT_TRUE(files().read("res/pictures.plist"));
    // Asking whether a file exists records nothing, so earlier.csv doesn't appear among the
    // missing files below.
    EXPECT_FALSE(files().exists("earlier.csv") || files().exists("ancient"));
    files().addSearchPath("ancient");
    EXPECT_TRUE(files().exists("earlier.csv"));

    // Given by the prefixed name, the substitute also answers for the plain one. Text that isn't a
    // plist counts as a missing file.
    files().substitute("res/pictures.plist", "no list");
    EXPECT_FALSE(Plist::load("pictures.plist"));
    EXPECT_FALSE(files().read("absent.png"));
    expectMissing({"file: absent.png", "file: pictures.plist"});
}

TEST_F(FilesTest, ListsAssetsByEndingInOrderWithTheirSizes) {
    const auto named = [](const std::vector<Files::Listed>& listed, std::string_view name) {
        return std::ranges::find(listed, name, &Files::Listed::name);
    };
    const std::vector<Files::Listed> layouts = files().listEndingIn(".layout");
    ASSERT_TRUE(std::ranges::is_sorted(layouts, {}, &Files::Listed::name));
    const auto home = named(layouts, "layouts/home.layout");
    ASSERT_NE(home, layouts.end());
    EXPECT_EQ(home->bytes, files().read(home->name)->size());

    // A folder that is also a search path lists its files by both names, as both find them.
    files().addSearchPath("ancient");
    const std::vector<Files::Listed> tables = files().listEndingIn("earlier.csv");
    EXPECT_THAT(tables, SizeIs(2));
    EXPECT_NE(named(tables, "earlier.csv"), tables.end());
    EXPECT_NE(named(tables, "ancient/earlier.csv"), tables.end());
}

TEST(PlistTest, ReadsNestedValuesAndAnswersForAbsentOnes) {
    const Plist list = Plist::parse(R"(<?xml version="1.0"?><plist><dict>
        <key>box</key><dict><key>rect</key><string>{{2,-4},{60.5, 1e2}}</string></dict>
        <key>on</key><true/> <!-- a note --> <key>counts</key><array><integer> 7 </integer><real>0.5</real></array>
        </dict></plist>)");
    // Braces and commas only separate the numbers, so nested pairs come out as one flat list.
    EXPECT_THAT(list["box"]["rect"].numbers(), ElementsAre(2, -4, 60.5, 100));
    EXPECT_TRUE(list["on"].asBool());
    EXPECT_EQ(list["counts"].items().at(0).asInt(), 7);
    EXPECT_EQ(list["counts"].items().at(1).asFloat(), 0.5f);
    // An absent key gives an empty value that can be asked again, and the fallback appears at the
    // end of the chain.
    EXPECT_EQ(list["no"]["such"].asInt(3), 3);
    EXPECT_FALSE(Plist::parse("<plist><dict>"));
}

TEST(NotificationsTest, ObserversMayLeaveAndComeDuringANotification) {
    NotificationCenter centre;
    std::string heard;
    Subscription first, second, late;
    first = centre.observe("news", [&] {
        // Clearing a subscription ends it, here also the one whose callback is running. The second
        // observer leaves before its turn and must not be called; the late one joins too late for
        // this round and hears the next.
        first = second = nullptr;
        late = centre.observe("news", [&] { heard += "late "; });
        heard += "first ";
    });
    second = centre.observe("news", [&] { heard += "second "; });
    const Subscription other = centre.observe("other", [&] { heard += "other "; });
    centre.post("news");
    EXPECT_EQ(heard, "first ");
    centre.post("news");
    EXPECT_EQ(heard, "first late ");
}

class HttpTest : public Test {
protected:
    HttpReply fetch(const std::string& url) {
        // This start value tells a callback that never ran from a reply that failed. The callback
        // writes to this local variable, so the reply has to be delivered before the method
        // returns.
        HttpReply result = "never answered";
        client.get(url, [&](const HttpReply& reply) { result = reply; });
        client.finishRequests();
        client.deliverReplies();
        return result;
    }

    LoopbackServer server;
    HttpClient client;
};

TEST_F(HttpTest, OnlyASoundReplyWithinTheLimitsCounts) {
    client.setLimits({.bodyBytes = 1000});
    // The length is given because the body holds a zero byte, at which a plain literal would end.
    server.serve("/good", {std::string("a\0b", 3)});
    // A body of exactly 1000 bytes passes and one more fails. A redirect is followed to /good, but
    // one that leads back to itself or to a local file gives no reply.
    const std::pair<ServedReply, HttpReply> cases[] = {
        {{""}, ""},
        {{std::string(1000, 'x')}, std::string(1000, 'x')},
        {{std::string(1001, 'x')}, std::nullopt},
        {{"an error page", 500}, std::nullopt},
        {{"", 302, "/good"}, std::string("a\0b", 3)},
        {{"", 302, "/case"}, std::nullopt},
        {{"", 302, "file:///etc/passwd"}, std::nullopt},
    };
    for (const auto& [served, expected] : cases) {
        server.serve("/case", served);
        EXPECT_EQ(fetch(server.address() + "/case"), expected) << served.status << served.location;
    }
    for (const char* url : {"file:///etc/passwd", "http://127.0.0.1:1/", ""})
        EXPECT_EQ(fetch(url), std::nullopt) << url;
}

TEST_F(HttpTest, ASlowTransferHoldsUpNeitherOthersNorTheEnd) {
    server.serve("/slow", {.delayMilliseconds = 1000});
    server.serve("/quick", {"here"});
    bool answered = false;
    // This client is destroyed while /slow is still under way, and that callback must not run then
    // either. The flag is declared first, so it outlives the client whose callback sets it.
    HttpClient other;
    other.get(server.address() + "/slow", [](const HttpReply&) { ADD_FAILURE(); });
    other.get(server.address() + "/quick", [&](const HttpReply&) { answered = true; });
    while (!answered) other.deliverReplies();
}

}  // namespace
