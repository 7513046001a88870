/*
 * Checks the farm's rules without opening its page: what each build costs, how seeds fill it, what
 * orders ask and pay, and how long a production runs. The first three tests work on plain values;
 * the last two use a game's saved keys, which the order book and the productions go by.
 */
#include "core/player/keys.h"
#include "home/farm/model/build_progress.h"
#include "home/farm/model/order_book.h"
#include "home/farm/model/production.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

TEST(FarmBuilding, TakesSeventyThreeBuildsWithSixForEachFlower) {
    BuildProgress progress;
    std::vector<int> needs;
    for (; !progress.finished(); progress.build()) needs.push_back(progress.need());
    ASSERT_EQ(needs.size(), 73U);
    const auto from = [&](int first, int count) {
        return std::vector(needs.begin() + first, needs.begin() + first + count);
    };
    // Four single builds, the six steps of the first flower from 5000 to 20000, then the 5000 that
    // begins the next flower.
    EXPECT_THAT(from(0, 11), ElementsAre(7000, 12000, 14000, 20000, 5000, 7000, 9000, 11000, 13000, 20000, 5000));
    EXPECT_THAT(from(34, 7), ElementsAre(20000, 22000, 24000, 28000, 30000, 12000, 14000));
    EXPECT_THAT(from(67, 6), ElementsAre(21000, 30000, 30000, 32000, 36000, 38000));
    EXPECT_EQ(progress.need(), 7000);
}

TEST(FarmBuilding, SplitsExperienceAtTheNeed) {
    const auto banked = [](int seeds) {
        BuildProgress progress{.experience = 6000};
        progress.bank(seeds);
        return std::pair(progress.experience, progress.surplus);
    };
    EXPECT_EQ(banked(999), std::pair(6999, 0));
    // Filling the need exactly leaves a surplus of 1, while 6000 + 2500 passes 7000 by 1500.
    EXPECT_EQ(banked(1000), std::pair(7000, 1));
    EXPECT_EQ(banked(2500), std::pair(7000, 1500));

    const auto built = [](int stage, int surplus) {
        BuildProgress progress{.stage = stage, .experience = 7000, .surplus = surplus};
        progress.build();
        return std::pair(progress.experience, progress.surplus);
    };
    EXPECT_EQ(built(0, 500), std::pair(500, 0));
    EXPECT_EQ(built(0, 13000), std::pair(12000, 1000));
    // Stage 22 is the last, so no further need draws on the surplus.
    EXPECT_EQ(built(22, 500), std::pair(0, 500));
}

TEST(FarmOrders, RiseByThirtyPercentEachRoundOfTheTable) {
    const auto milkCoinsRank = [](int number) {
        const FarmOrder order = numberedOrder(number);
        return std::array{needOf(order, Product::milk), order.coins, order.rank};
    };
    EXPECT_THAT(milkCoinsRank(0), ElementsAre(2, 30, 25));
    EXPECT_THAT(milkCoinsRank(40), ElementsAre(3, 15, 26));
    // Against number 0 this is 30 × 1.6 coins and rank 25 × 1.6: two rounds add 60 percent and do
    // not compound.
    EXPECT_THAT(milkCoinsRank(78), ElementsAre(3, 48, 40));
}

using FarmSaveTest = GameTest;

TEST_F(FarmSaveTest, AnOrderNeedsAllOfItsProductsAndTakesJustThose) {
    PassDefaultInt("litt_earth", 28);
    Key::line1Products.set(4);
    Key::line0Products.set(3);
    Key::line4Products.set(5);
    Key::line2Products.set(2);
    EXPECT_FALSE(OrderBook::getBSend(1));
    Key::line2Products.set(3);
    ASSERT_TRUE(OrderBook::getBSend(1));

    OrderBook::deliver(1);
    EXPECT_EQ(Key::line0Products.get(), 1);
    EXPECT_EQ(warehouseTotal(), 1);
    EXPECT_EQ(OrderBook::numberIn(1), 3);
}

TEST_F(FarmSaveTest, OnlyTheVeryFirstProductionIsQuick) {
    const Production first({0, 0});
    Production({1, 0}).complete();
    // Finishing another slot does not use up the quick run.
    EXPECT_EQ(first.duration(), 10);
    first.complete();
    EXPECT_EQ(first.duration(), 10800);
    EXPECT_EQ(Production({3, 4}).duration(), 54000);
}

}  // namespace
