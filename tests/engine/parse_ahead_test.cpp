#include "engine/anim/parse_ahead.h"

#include <map>
#include <set>

#include "app/transition_scene.h"
#include "engine/io/files.h"
#include "support/game_test.h"

namespace {

using engine::ParseAhead;
using engine::parseAhead;

constexpr int coldStartSteps = 180;

class ParseAheadTest : public GameTest {
protected:
    ParseAheadTest() {
        for (const char* suffix : {".layout", ".skel"}) {
            for (const auto& [name, bytes] : engine::files().listEndingIn(suffix)) sizes[name] = bytes;
        }
    }

    /// One step; each file that it parsed ahead, and not found read, must fit in the slice but for the last.
    void stepWithinTheSlice() {
        std::vector<std::string> fresh;
        for (const std::string& name : parseAhead().waiting()) {
            if (!ParseAhead::isRead(name)) fresh.push_back(name);
        }
        const std::size_t before = parseAhead().waiting().size();
        const bool largeAtFront = !fresh.empty() && fresh.front() == parseAhead().waiting().front() &&
                                  sizes.at(fresh.front()) > ParseAhead::bytesPerSlice;
        const bool largeArrives = largeAtFront && startedLarge.insert(fresh.front()).second;
        game->step();
        const std::size_t left = before - parseAhead().waiting().size();
        // A large file's text is parsed on another thread, and is made a file in a later step.
        if (largeArrives) {
            EXPECT_FALSE(ParseAhead::isRead(fresh.front())) << fresh.front();
        }
        std::uintmax_t spent = 0;
        int parsedNow = 0;
        for (std::size_t i = 0; i < fresh.size() && ParseAhead::isRead(fresh[i]); ++i, ++parsedNow) {
            EXPECT_LT(spent, ParseAhead::bytesPerSlice) << "one file too many in a step: " << fresh[i];
            spent += sizes.at(fresh[i]);
        }
        EXPECT_LE(static_cast<std::size_t>(parsedNow), left);
    }

    /// Changes scene by way of the transition and waits until the target shows.
    void visit(TargetScenes target, const std::string& scene) {
        changeScene(target);
        EXPECT_TRUE(game->waitUntil([&] { return game->scene() == scene; }, 5)) << scene;
        game->wait(1.5);  // the return sequence's popups open in home's first second
    }

    std::map<std::string, std::uintmax_t> sizes;
    std::set<std::string> startedLarge;
};

TEST_F(ParseAheadTest, TheColdStartParsesEveryLayoutAndRigASliceAStepBeforeHomeIsBuilt) {
    game->launch();
    EXPECT_GT(sizes.size(), 200U);
    int steps = 1;
    for (; game->scene() == "transition" && !parseAhead().done(); ++steps) stepWithinTheSlice();
    EXPECT_TRUE(parseAhead().done());
    EXPECT_EQ(game->scene(), "transition");
    EXPECT_LT(steps, coldStartSteps * 2 / 3) << "the cold start has too little time to spare under load";
    EXPECT_EQ(ParseAhead::filesRead(), sizes.size());
    EXPECT_THAT(startedLarge, testing::Contains("layouts/farm.layout"));

    // Every scene that follows, and the popups that it opens first, finds what it reads parsed.
    EXPECT_TRUE(game->waitUntil([&] { return game->scene() == "home"; }, 5));
    game->wait(2);
    visit(TargetScenes::level, "level");
    visit(TargetScenes::home, "home");
    visit(TargetScenes::ballDrop, "ball-drop");
    visit(TargetScenes::home, "home");
    EXPECT_EQ(ParseAhead::filesRead(), sizes.size()) << "a scene read a layout or rig under a name not listed";
}

TEST_F(ParseAheadTest, ASceneBuiltMidwayReadsWhatItNeedsAndTheNextWaitGoesOnWithTheRest) {
    const std::string homeLayout = "layouts/home.layout";
    ASSERT_GT(sizes.at(homeLayout), ParseAhead::bytesPerSlice);
    game->launch();
    for (int step = 0; step < coldStartSteps && !startedLarge.contains(homeLayout); ++step) stepWithinTheSlice();
    ASSERT_FALSE(ParseAhead::isRead(homeLayout));

    // Home is built while its layout is being parsed ahead; once the transition scene has faded out, no slice is
    // parsed without it.
    fadeToScene(TargetScenes::home);
    game->wait(1);
    ASSERT_EQ(game->scene(), "home");
    EXPECT_TRUE(ParseAhead::isRead(homeLayout));
    EXPECT_THAT(parseAhead().waiting(), testing::Not(testing::Contains(homeLayout)));
    const std::size_t waiting = parseAhead().waiting().size();
    ASSERT_GT(waiting, 0U);
    fadeToScene(TargetScenes::level);
    game->wait(3);
    EXPECT_EQ(parseAhead().waiting().size(), waiting);
    EXPECT_GT(ParseAhead::filesRead(), sizes.size() - waiting);

    // What the level read costs the next waits nothing; they go on until all is read.
    for (int change = 0; change < 10 && !parseAhead().done(); ++change) {
        changeScene(change % 2 ? TargetScenes::home : TargetScenes::ballDrop);
        game->step();
        game->waitUntil([&] { return game->scene() != "transition"; }, 3);
    }
    EXPECT_TRUE(parseAhead().done());
    EXPECT_EQ(ParseAhead::filesRead(), sizes.size());
}

}  // namespace
