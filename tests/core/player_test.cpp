/*
 * Checks the saved player values, the clock stamp, the random draws and the text formatting at
 * their limits. The Player tests share one save, which outlives restart, so a value read after it
 * shows what was really stored.
 */
#include <limits>

#include "core/clock.h"
#include "core/draws.h"
#include "core/player/user_data.h"
#include "core/player/wallet.h"
#include "support/game_test.h"

namespace {

using namespace testing;

using Player = GameTest;

TEST_F(Player, CoinsAreCappedWithoutOverflowAndSpentOnlyIfThere) {
    addCoins(maxCoins - 1);
    // The plain sum would exceed the range of int, so the cap has to be applied without forming
    // it.
    EXPECT_EQ(addCoins(std::numeric_limits<int>::max()), maxCoins);
    UserData::setGoldYourselves(99);
    EXPECT_FALSE(spendCoins(100));
    EXPECT_TRUE(spendCoins(99));
    EXPECT_EQ(UserData::getAirportCount(), 0);
}

TEST_F(Player, RecordsNeverFallAndTheBoxCountStops) {
    for (const int stars : {1, 3, 2}) UserData::setStarTailor(stars, 4);
    EXPECT_EQ(OuterIntFromDefault("level_4_starCount_"), 3);
    UserData::WideBoxOpenTimes(200);
    EXPECT_EQ(OuterIntFromDefault("nepa_soap"), 149);
}

TEST_F(Player, TheTimedModesBlockComesBackAndItsRaffleLastsADay) {
    UserData::getInstance()->addHourglass(2);
    restart();
    UserData::getInstance()->setHaveRaffle(true);
    UserData::getInstance()->addBomb(1);
    restart();
    EXPECT_EQ(UserData::getInstance()->getHourglass(), 2);
    EXPECT_TRUE(UserData::getInstance()->getHaveRaffle());
    game->moveClock(secondsPerDay);
    restart();
    EXPECT_FALSE(UserData::getInstance()->getHaveRaffle());
}

TEST_F(Player, TheStampCountsEveryYearAs366Days) {
    engine::wallClock().simulate({2025, 12, 31, 23, 59, 59});
    const int before = getAllRewrite();
    game->moveClock(1);
    // 2026 is 26 years after 2000, and 26 * 366 * 86400 = 822182400. As 2025 has only 365 days,
    // the stamp skips one day at New Year: 1 + 86400 = 86401.
    EXPECT_EQ(getAllRewrite(), 822182400);
    EXPECT_EQ(getAllRewrite() - before, 86401);
    EXPECT_EQ(getSadlyDay(1900)[1], 28);
    EXPECT_EQ(getSadlyDay(2000)[1], 29);
}

TEST_F(Player, ATestGroupIsDrawnOnceAndDistinctDrawsAlwaysEnd) {
    EXPECT_EQ(GetTestEulerian("t", true), 0);
    EXPECT_EQ(GetTestEulerian("t"), 2);
    game->moveClock(60);
    EXPECT_EQ(GetTestEulerian("t"), 2);

    std::array<int, 5> values{};
    GetBackground(values, 6);
    EXPECT_THAT(values, UnorderedElementsAre(1, 2, 3, 4, 5));
    // Below 3 there are only the values 1 and 2, so the other three places become 0 instead of
    // being searched for endlessly.
    GetBackground(values, 3);
    EXPECT_THAT(values, UnorderedElementsAre(1, 2, 0, 0, 0));
}

TEST(Format, FillsByReplacementOnly) {
    // Inserted text is not scanned again, so the %d inside the argument survives.
    EXPECT_EQ(fillIn("%d / %04d %s", -3, 27, "a%d"), "-3 / 0027 a%d");
    EXPECT_EQ(fillIn("100% %n %d %d%0", 5), "100% %n 5 %d%0");
    // Hours run past 24, while the spaced form below drops them: 3665 seconds are 61:05 and show
    // as 01 : 05.
    EXPECT_EQ(hoursMinutesSeconds(172799), "47:59:59");
    EXPECT_EQ(spacedMinutesSeconds(3665), "01 : 05");
    EXPECT_EQ(minutesSeconds(-1), "00:00");
}

}  // namespace
