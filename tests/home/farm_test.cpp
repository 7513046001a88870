/*
 * Drives the farm page by taps, waits and clock jumps, and reads the result back from labels and
 * saved keys. A test usually writes its starting experience, surplus or products into the keys,
 * then opens the farm tab, so the page comes up in that state. Timed steps wait for the animation
 * before them to end, and a restart shows that a result was saved and not just displayed. The last
 * tests call the page's own operations directly and compare them with the same order book and
 * keys.
 */
#include "engine/particles/particle_system.h"
#include "home/farm/home_farm.h"
#include "home/farm/model/build_progress.h"
#include "home/farm/model/order_book.h"
#include "home/farm/page/experience_counter.h"
#include "support/home_test.h"

using testing::ElementsAre;

namespace {

class FarmTest : public HomeTest {
protected:
    static constexpr std::string_view buildButton = "build_indicator/img";

    // May be called again while the farm is open: the page is then opened afresh, which later
    // tests use to scroll to a new line, to bring the sparkles back and to cut a feeding short.
    void openFarm() {
        setTheatreBool("firstBuildFull", true);
        openPage("farm_tab");
    }

    // What the page shows after this comes from the save, since the running game is dropped first.
    void restartAndOpenFarm() {
        restart();
        game->launch();
        openFarm();
    }

    static std::string inLine(int line, std::string_view node) {
        return fillIn("farm_area_%d/area_slots/%s", line + 1, node);
    }
};

TEST_F(FarmTest, FromTheFirstCowToTheFirstDelivery) {
    const std::string start = inLine(0, "btn_feed_1"), collect = inLine(0, "btn_collect_1");
    // 7000 is exactly the first building's need, so it can be built at once; the 3000 of surplus
    // then goes towards the second need of 12000, which makes the 25% below and leaves 0 seeds.
    Key::farmExperience.set(7000);
    Key::farmSurplus.set(3000);
    openFarm();
    const int coins = Key::coins.get();
    EXPECT_FALSE(game->sees(start));

    game->tap(buildButton);
    game->wait(4);
    EXPECT_EQ(game->textAt("build_percent"), "25%");
    EXPECT_EQ(game->textAt("build_progress_label"), "25%");
    EXPECT_EQ(game->textAt("experience_panel/seeds_label"), "0");
    EXPECT_FALSE(game->canTap(buildButton));

    game->tap(start);
    // The first production lasts 10 seconds, but the feeding comes on top, so nothing can be
    // collected yet after 13.
    game->wait(13);
    EXPECT_FALSE(game->sees(collect));
    EXPECT_FALSE(game->sees("farm_dot"));
    game->wait(2.5);
    EXPECT_TRUE(game->sees("farm_dot"));
    tapAndSettle(collect);
    game->tap(start);
    game->wait(4.05);
    // This second run has the full three hours. Both readings are accepted because the wait ends
    // close to the moment when the clock starts to count.
    EXPECT_THAT(game->textAt(inLine(0, "loading_1/clock_label")), testing::AnyOf("03:00:00", "02:59:59"));

    game->moveClock(3 * secondsPerHour);
    restartAndOpenFarm();
    game->tap(collect);
    game->wait(2);
    // Two collections give two milk, just what order 0 asks for, so one order can be delivered and
    // the one in the second row cannot.
    EXPECT_EQ(game->textAt("warehouse_button/prize_amount"), "2");
    EXPECT_EQ(game->textAt("orders_button/prize_amount"), "1");

    tapAndSettle("orders_button");
    EXPECT_FALSE(game->canTap("order_list_2/deliver_button"));
    game->tap("order_list_1/deliver_button");
    game->wait(4);
    EXPECT_EQ(game->textAt("order_list_1/gold/quantity"), "20");

    restartAndOpenFarm();
    // Order 0 pays 30 coins. Its slot then holds order number 3, whose own price is the 20 read
    // above.
    EXPECT_EQ(Key::coins.get(), coins + 30);
    EXPECT_EQ(OrderBook::numberIn(0), 3);
    EXPECT_EQ(game->textAt("warehouse_button/prize_amount"), "0");
}

TEST_F(FarmTest, TheWholeFarmIsBuiltAndEverySlotProduces) {
    Key::farmExperience.set(7000);
    // Enough to fill every need in turn, so each build is ready as soon as the one before it is
    // done.
    Key::farmSurplus.set(2'000'000);
    openFarm();
    for (int building = 0; building < farmBuildings; ++building) {
        const Plot plot = Plot::of(building);
        const std::string start = inLine(plot.line, fillIn("btn_feed_%d", plot.number()));
        if (plot.slot == 0) openFarm();  // Which scrolls to the new line.
        // A flower takes several builds, and its start button must stay hidden until the last of
        // them; any other building is finished by one.
        for (int step = 0; step < (plot.kind() == LineKind::flowers ? flowerSteps : 1); ++step) {
            ASSERT_FALSE(game->sees(start));
            game->tap(buildButton);
            game->wait(3.6);
        }
        game->tap(start);
    }
    EXPECT_FALSE(game->sees("build_indicator"));

    game->wait(5);
    game->moveClock(15 * secondsPerHour);
    game->wait(1.1);
    tapAndSettle(inLine(4, "btn_collect_4"));
    tapAndSettle(inLine(3, "btn_collect_5"));
    tapAndSettle(inLine(3, "btn_collect_1"));
    tapAndSettle("warehouse_button");
    EXPECT_EQ(game->textAt("stock_wool/quantity"), "x1");
    EXPECT_EQ(game->textAt("stock_honey/quantity"), "x2");
    EXPECT_EQ(game->textAt("stock_eggs/quantity"), "x0");
    tapAndSettle("ok_button");
    EXPECT_FALSE(home().farm().layerIsOpen());
}

TEST_F(FarmTest, AnAnimalJustBuiltEatsAtOnceEvenAfterAFlowerHasGrown) {
    Key::farmStage.set(3);
    // Stage 3 needs 20000 and the first flower step 5000, so the experience and the surplus pay
    // for exactly two builds.
    Key::farmExperience.set(20000);
    Key::farmSurplus.set(5000);
    openFarm();
    game->tap(buildButton);
    game->wait(3.6);
    game->tap(buildButton);  // The first flower, which the surplus fills at once.
    game->wait(3.6);
    game->tap(inLine(0, "btn_feed_4"));
    EXPECT_EQ(home().need<engine::Rig>("building_3")->animation(), "4_eat");
    // One build does not complete a flower, so the stage has moved on by the animal alone.
    EXPECT_EQ(Key::farmStage.get(), 4);
}

TEST_F(FarmTest, ABuildingSparklesOnceForEachOpeningOfThePage) {
    // Counts the endless particle systems directly under the first two lines. Other children fail
    // the cast, and effects that end by themselves fail the duration check.
    const auto sparkling = [] {
        int count = 0;
        for (int line = 0; line < 2; ++line) {
            for (const auto& child : nodeIn(&home(), fillIn("farm_area_%d", line + 1))->children()) {
                const auto* sparkle = dynamic_cast<const engine::ParticleSystem*>(child.get());
                if (sparkle && sparkle->duration() == engine::ParticleSystem::endless) ++count;
            }
        }
        return count;
    };
    Key::farmExperience.set(7000);
    Key::farmSurplus.set(20000);
    openFarm();
    EXPECT_EQ(sparkling(), 3);
    game->tap(buildButton);
    game->wait(3.6);
    // The surplus of 20000 covers the next need of 12000, so a building is ready again and the
    // missing sparkles are not due to a lack of seeds.
    ASSERT_TRUE(game->canTap(buildButton));
    EXPECT_EQ(sparkling(), 0);
    openFarm();
    EXPECT_EQ(sparkling(), 3);
}

TEST(FarmSurplusLabel, CountsDownAfterABuildAndSettlesOnWhatIsLeft) {
    // Feeds each result back in as the number shown. The limit of 50 steps ends the loop if a
    // count never arrives.
    const auto steps = [](int shown, int left) {
        std::vector<int> seen;
        while (shown != left && seen.size() < 50) seen.push_back(shown = surplusCountDown(shown, left));
        return seen;
    };
    // Each step takes off a tenth: 5000 to 4500, then 4050. After 3281 comes 2953, which is below
    // the 3000 that is left, so the next step lands on 3000.
    EXPECT_THAT(steps(5000, 3000), ElementsAre(4500, 4050, 3645, 3281, 2953, 3000));
    EXPECT_THAT(steps(10, 1), ElementsAre(8, 7, 6, 5, 1));
    EXPECT_THAT(steps(20, 0), ElementsAre(16, 13, 11, 9, 8, 7, 6, 5, 3, 2, 0));
    // A number that has to rise is not counted up but set at once.
    EXPECT_THAT(steps(40, 60), ElementsAre(60));
}

TEST_F(FarmTest, TheFarmTabSlidesTheHomePageAwayAtAnEvenPace) {
    arrive(plainLevel);
    arrive(plainLevel);
    engine::Node* homePage = nodeIn(&home(), "home_page");
    game->tap("farm_tab");
    const float start = homePage->position().x;
    game->wait(0.1f);
    const float first = homePage->position().x - start;
    game->wait(0.1f);
    // Taking off the first stretch leaves the second tenth of a second alone. Both cover about 180
    // units; a slide that eased in or out would make them differ.
    const float second = homePage->position().x - start - first;
    EXPECT_NEAR(first, 180, 15);
    EXPECT_NEAR(second, 180, 15);
}

TEST_F(FarmTest, ThePageStandsOnFrame25WhileTheLandMovesByItself) {
    openFarm();
    GameNetworkLayer* page = GameNetworkLayer::getInstance();
    Layout* root = nullptr;
    // Keeps the first child that is a Layout and passes over the rest.
    for (engine::Node* child : page->children()) root = root ? root : dynamic_cast<Layout*>(child);
    ASSERT_NE(root, nullptr);
    engine::Node* balloon = nodeIn(page, "farm_area_1", "area_slots", "btn_collect_1");
    const float y = balloon->position().y;

    EXPECT_EQ(root->frame(), 25);
    game->wait(1);
    EXPECT_EQ(root->frame(), 25);
    // A second sample at an uneven moment: an animation that came round to frame 25 once a second
    // would pass the check above.
    game->wait(0.25);
    EXPECT_EQ(root->frame(), 25);
    EXPECT_NE(balloon->position().y, y);
}

TEST_F(FarmTest, AStartCountsEvenIfTheSceneIsLeftDuringTheFeeding) {
    Key::farmStage.set(2);
    openFarm();
    game->tap(inLine(0, "btn_feed_2"));
    // Reopening right after the tap cuts the feeding off. The clock still runs down from six
    // hours, so the start was saved without waiting for the animation.
    openFarm();
    EXPECT_THAT(game->textAt(inLine(0, "loading_2/clock_label")), testing::StartsWith("05:59:5"));
}

TEST_F(FarmTest, ClosingTheBoardDuringADeliveryLeavesTheCountsRight) {
    Key::line0Products.set(5);
    openFarm();
    EXPECT_EQ(game->textAt("orders_button/prize_amount"), "3");
    tapAndSettle("orders_button");
    game->tap("order_list_2/deliver_button");
    // While one delivery is under way the other rows are locked, so two orders cannot draw on the
    // same products.
    EXPECT_FALSE(game->canTap("order_list_1/deliver_button"));
    tapAndSettle("main_panel/close_button");
    // The order took 3 of the 5 milk although its animation was cut short. The 2 that are left are
    // enough for order 0 alone.
    EXPECT_EQ(game->textAt("warehouse_button/prize_amount"), "2");
    EXPECT_EQ(game->textAt("orders_button/prize_amount"), "1");
}

TEST_F(FarmTest, SeedsWonInALevelAreBankedOnTheWayHome) {
    Key::unbankedSeeds.set(3500);
    setTheatreBool("grou_host", true);
    arrive(plainLevel);
    game->wait(2);
    EXPECT_EQ(Key::unbankedSeeds.get(), 0);
    // The 3500 seeds are half of the first need of 7000.
    EXPECT_EQ(game->textAt("build_progress_label"), "50%");
}

TEST_F(FarmTest, ThePagesOwnBoardDeliversFromTheSameBook) {
    Key::line0Products.set(2);
    openFarm();
    const int coins = Key::coins.get();
    GameNetworkLayer* page = GameNetworkLayer::getInstance();
    page->showOrderFarmland();
    game->wait(1);
    game->tap("order_list_1/deliver_button");
    game->wait(4);
    page->collectFanAni({360, 400}, {360, 900});
    // The order's 30 coins are counted once, whichever board delivered it.
    EXPECT_EQ(Key::coins.get(), coins + 30);
    EXPECT_EQ(GameNetworkLayer::getMessageListIndex(0), 3);
}

TEST_F(FarmTest, TheSparePageOperationsPayAndSlideButKeepNoSurplus) {
    openFarm();
    GameNetworkLayer* page = GameNetworkLayer::getInstance();
    Key::coins.set(100);
    page->CoffeeGoldAni(40, {360, 400}, {430, 1202});
    // The coins are saved at once; the label has caught up two seconds later.
    EXPECT_EQ(Key::coins.get(), 140);
    game->wait(2.1);
    EXPECT_EQ(game->textAt("coin_panel/coin_count"), "140");

    // Experience added against the first building's need: the surplus that is returned, and none is saved.
    const int need = BuildProgress::load().need();
    // Half the need, the exact need and 500 beyond it. Both keys are reset for each case so that
    // the amounts do not add up.
    for (const auto& [added, surplus] : std::vector<std::pair<int, int>>{{need / 2, 0}, {need, 1}, {need + 500, 500}}) {
        Key::farmExperience.set(0);
        Key::farmSurplus.set(0);
        EXPECT_EQ(GameNetworkLayer::updateEnumeratorsNylon(added), surplus) << added;
        EXPECT_EQ(Key::farmExperience.get(), std::min(added, need)) << added;
        EXPECT_EQ(Key::farmSurplus.get(), 0) << added;
    }

    // The order operations: a new number for slot 2, then only the last number for a slot that does not exist.
    Key::line0Products.set(2);
    EXPECT_TRUE(GameNetworkLayer::getBSend(0));
    EXPECT_FALSE(GameNetworkLayer::getBSend(1));
    GameNetworkLayer::Many_to_oneOrderListIndex(2);
    GameMetreLevelModifier::Many_to_oneOrderListIndex(5);
    // Slot 2 took number 3 and the call for slot 5 used up number 4, so slot 1 gets 5.
    GameNetworkLayer::Many_to_oneOrderListIndex(1);
    EXPECT_EQ(OrderBook::numberIn(2), 3);
    EXPECT_EQ(OrderBook::numberIn(1), 5);
    // Moves the present away from any earlier stamp, so the equality below holds only if the call
    // wrote a new one.
    game->moveClock(100);
    GameNetworkLayer::HugeOrderOldTime(0);
    EXPECT_EQ(GameNetworkLayer::getOrderTelegraphTime(0), getAllRewrite());

    page->setChurchNum(25);
    page->setChurchNum(15);
    game->wait(0.5);
    // The two amounts add up, 25 + 15, and the second does not replace the first.
    EXPECT_EQ(game->textAt("experience_panel/seeds_label"), "40");

    engine::Node* warehouse = nodeIn(page, "warehouse_button");
    const float x = warehouse->position().x;
    page->updateTime();
    game->wait(2.9);
    // The button stands still for about three seconds and only then slides 230 units to the right.
    EXPECT_FLOAT_EQ(warehouse->position().x, x);
    game->wait(0.6);
    EXPECT_FLOAT_EQ(warehouse->position().x, x + 230);
}

}  // namespace
