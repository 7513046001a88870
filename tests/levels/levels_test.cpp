// The game's 860 levels, and the checker that guards them.

#include <gmock/gmock.h>

#include <set>

#include "levels/checker.h"
#include "levels/curriculum.h"
#include "levels/shelf.h"

using namespace levels;
using testing::IsEmpty;

namespace {

// The path is relative, so the tests must be run from a folder that lies beside content.
const Shelf shelf("../content/levels");

TEST(Levels, AllKeepTheRulesAndNoTwoAreAlike) {
    std::set<std::string> grids;
    for (int index = 0; index < levelCount; ++index) {
        const LevelFile file = shelf.read(index);
        EXPECT_THAT(faultsOf(index, file), IsEmpty()) << index;
        const std::string text = formatLevelFile(file);
        // Compares from the word "grid" onwards, so two levels that differ only in their shots or
        // stars count as alike.
        EXPECT_TRUE(grids.insert(text.substr(text.find("grid"))).second) << index;
    }
}

TEST(Levels, EachOnceALevelToolIsOfferedOnItsShareOfLevelsAndAlone) {
    std::vector<ToolOffers> offers;
    for (int index = 0; index < levelCount; ++index) {
        offers.push_back(shelf.read(index).level.header.offers);
        const ToolOffers& level = offers.back();
        EXPECT_LE(level.badBoon + level.death + level.darkPowers, 1) << index;
        // The three rarer tools come only on levels that offer the super swap too.
        EXPECT_TRUE(level.superSwap || !(level.badBoon || level.death || level.darkPowers)) << index;
    }
    const struct {
        // How many levels offer the tool, and the index of the first. The super swap's numbers add
        // up to 860 (844 + 16), so it is on every level from 16 on.
        bool ToolOffers::*tool;
        int levels;
        int first;
    } shares[] = {{&ToolOffers::superSwap, 844, 16},
                  {&ToolOffers::badBoon, 41, 71},
                  {&ToolOffers::death, 62, 91},
                  {&ToolOffers::darkPowers, 71, 161}};
    for (const auto& share : shares) {
        const auto offered = [&](const ToolOffers& level) { return level.*share.tool; };
        EXPECT_EQ(std::ranges::count_if(offers, offered), share.levels) << share.first;
        EXPECT_EQ(std::ranges::find_if(offers, offered) - offers.begin(), share.first);
    }
}

TEST(Levels, TheCheckerFindsWhatMakesALevelUnplayable) {
    const auto faults = [](const std::string& rest) {
        return faultsOf(12, parseLevelFile("shots 20\nstars 100 200 300\n" + rest));
    };
    const std::string top = "grid\nR R@ R B B B G G G Y Y Y\n";
    // The unbroken row must pass, or the faults found below would prove nothing about what was
    // changed.
    EXPECT_THAT(faults(top), IsEmpty());
    for (const std::string& broken : {
             "pandas 2\n" + top,
             top + " . . . . . . . . . . .\n. . . . . B . . . . . .\n",
             std::string("grid\n** R@ ** B B B G G G Y Y Y\n ** ** . . . . . . . . .\n"),
             std::string("grid\n? ?@ ? ? ? ? ? ? ? ? ? ?\n"),
         }) {
        EXPECT_THAT(faults(broken), testing::Not(IsEmpty())) << broken;
    }
}

constexpr int shards = 16;
#ifdef __SANITIZE_ADDRESS__
constexpr int stride = 7 * shards;
#else
// Each shard starts at its own number: shard 3 plays 3, 19, 35 and so on, and together the shards
// reach each level once. With the address sanitizer the step is 112, which leaves about one level
// in seven.
constexpr int stride = shards;
#endif

class LevelsSlow : public testing::TestWithParam<int> {};

TEST_P(LevelsSlow, TheBotWinsEach) {
    constexpr int mostSeeds = 60;
    Player player;
    for (int index = GetParam(); index < levelCount; index += stride) {
        const LevelFile file = shelf.read(index);
        int seed = 1;
        while (seed <= mostSeeds && !player.play(index, file, seed).won) ++seed;
        // The seed ends at 61 only if none of the 60 tries won.
        EXPECT_LE(seed, mostSeeds) << "level " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(InShards, LevelsSlow, testing::Range(0, shards));

}  // namespace
