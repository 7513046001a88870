/*
 * Plays the wardrobe through its buttons and reads the outcome from the labels, the figure's
 * pictures and the saved keys. A purchase goes from a category's tab to a garment's card and then
 * to a popup that takes coins or pandas. The expected sums rest on a price of 50 coins or 40
 * pandas times the garment's number.
 */
#include "engine/anim/rig.h"
#include "engine/scene/stage.h"
#include "home/shell/tab_bar.h"
#include "home/wardrobe/closet.h"
#include "home/wardrobe/wardrobe_page.h"
#include "support/home_test.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class WardrobeTest : public HomeTest {
protected:
    // The balances and the unlocked tab are stored before the page is opened, so that it opens
    // with them in place.
    void enterWith(int coins, int pandas) {
        Key::coins.set(coins);
        Key::wardrobePandas.set(pandas);
        TabBar::wardrobeUnlocked.set(true);
        openPage("wardrobe_tab");
    }

    // Gives the path of a garment's card, such as `skirt_page/btn_type_1` for the first skirt.
    static std::string card(const std::string& category, int number) {
        return fillIn("%s_page/btn_type_%d", category, number);
    }

    // Stops at the open popup, so that a test can try its buttons before anything is paid.
    void offer(const std::string& category, int number) {
        game->tap(category + "_tab");
        tapAndSettle(card(category, number) + "/buy_button");
    }

    void buy(const std::string& category, int number, std::string_view button = "pay_coins_button") {
        offer(category, number);
        tapAndSettle(button);
    }

    /// The pictures on the figure that is shown, from head to foot.
    static std::vector<std::string> outfit() {
        auto* rig = home().need<engine::Rig>("two_piece");
        // A skirt is worn on the other figure, so the hidden one must not be read: it would report
        // clothes that are not on show.
        if (!rig->visible()) rig = home().need<engine::Rig>("one_piece");
        std::vector<std::string> pictures;
        for (const Category category :
             {Category::hair, Category::jacket, Category::shorts, Category::skirt, Category::boots}) {
            // A slot without a picture is left out, which is why an outfit with a skirt lists
            // neither jacket nor shorts.
            const std::string_view picture = rig->pictureOf(factsOf(category).figureSlot);
            if (!picture.empty()) pictures.emplace_back(picture);
        }
        return pictures;
    }

    static engine::Vec2 centreOf(std::string_view button) { return home().need(button)->worldPosition(); }
};

TEST_F(WardrobeTest, PurchasesAreWornAtOnceAndOutlastARestart) {
    enterWith(1000, 200);
    EXPECT_THAT(outfit(), ElementsAre("model_hair_1", "model_jacket_1", "model_shorts_1", "model_boots_1"));

    // Shorts 4 cost 200 coins and skirt 1 costs 50, which leaves 750. Hair 3 costs 120 of the 200
    // pandas.
    buy("shorts", 4);
    buy("hair", 3, "pay_pandas_button");
    buy("skirt", 1);
    EXPECT_EQ(game->textAt("wardrobe_coins/coin_count"), "750");
    EXPECT_EQ(game->textAt("panda_count"), "80");
    EXPECT_THAT(outfit(), ElementsAre("model_hair_3", "model_skirt_1", "model_boots_1"));

    restart();
    game->launch();
    // The balances are read back after the restart and set to the same values, so the check below
    // still depends on what was saved.
    enterWith(Key::coins.get(), Key::wardrobePandas.get());
    EXPECT_EQ(game->textAt("wardrobe_coins/coin_count"), "750");
    EXPECT_THAT(outfit(), ElementsAre("model_hair_3", "model_skirt_1", "model_boots_1"));
    EXPECT_TRUE(game->canTap(card("skirt", 1) + "/wear_button")) << "the last category is shown again";

    // A jacket brings back the two-piece figure, with the shorts bought before the skirt. Wearing
    // the first jacket again afterwards costs nothing, so only these 100 coins are gone at the
    // end.
    buy("jacket", 2);
    EXPECT_THAT(outfit(), ElementsAre("model_hair_3", "model_jacket_2", "model_shorts_4", "model_boots_1"));
    game->tap(card("jacket", 1) + "/wear_button");
    EXPECT_THAT(outfit(), Contains("model_jacket_1"));
    EXPECT_EQ(Key::coins.get(), 650);
}

TEST_F(WardrobeTest, AClosingPopupTakesNoFurtherPayment) {
    enterWith(1000, 1000);
    int number = 2;
    for (const char* first : {"pay_coins_button", "pay_pandas_button", "main_panel/close_button"}) {
        offer("jacket", number++);
        // The positions are taken while the popup is open, because the later taps must land where
        // the buttons were, even once it is closing.
        const std::array payButtons{centreOf("pay_coins_button"), centreOf("pay_pandas_button")};
        game->tap(first);
        for (const engine::Vec2 button : payButtons) game->tap(button);
        game->wait(1);
    }
    // Jacket 2 took 100 coins and jacket 3 took 120 pandas. Jacket 4 was closed unpaid, so the
    // taps after it must change neither balance.
    EXPECT_EQ(Key::coins.get(), 900);
    EXPECT_EQ(Key::wardrobePandas.get(), 880);
    EXPECT_FALSE((Garment{Category::jacket, 4}.owned()));
}

TEST_F(WardrobeTest, TooFewCoinsOpenTheStore) {
    // One coin short of the 100 that boots 2 cost.
    enterWith(99, 0);
    buy("boots", 2);
    EXPECT_TRUE(isShown(home().popups().coinStore));
    EXPECT_EQ(Key::coins.get(), 99);
    EXPECT_FALSE((Garment{Category::boots, 2}.owned()));
}

TEST_F(WardrobeTest, TooFewPandasOfferALevelAndTheButtonComesBack) {
    // One panda short of the 80 that boots 2 cost.
    enterWith(0, 79);
    buy("boots", 2, "pay_pandas_button");
    ASSERT_TRUE(home().levelStartDialogVisible());
    EXPECT_EQ(gameBackType.get(), GameBackType::wardrobe);
    EXPECT_EQ(Key::wardrobePandas.get(), 79);

    tapAndSettle("start_panel/close_button");
    EXPECT_TRUE(game->canTap("pay_pandas_button"));
}

TEST_F(WardrobeTest, EveryGarmentCanBeBoughtAndFitsTheFigure) {
    enterWith(20000, 0);
    const std::array<std::pair<std::string, int>, 5> shelves{
        {{"jacket", 8}, {"hair", 9}, {"shorts", 8}, {"boots", 10}, {"skirt", 8}}};
    for (const auto& [category, garments] : shelves) {
        // The first garment of the other categories is worn from the start and has no purchase to
        // test, while skirts have to be bought from number 1.
        for (int number = category == "skirt" ? 1 : 2; number <= garments; ++number) {
            buy(category, number);
            EXPECT_THAT(outfit(), Contains(fillIn("model_%s_%d", category, number)));
        }
    }
    // Each number in the sum adds up the garment numbers bought on one shelf, such as 2 + 3 + ...
    // + 8 = 35 for jackets.
    EXPECT_EQ(Key::coins.get(), 20000 - 50 * (35 + 44 + 35 + 54 + 36));
}

TEST_F(WardrobeTest, AScenePageOfItsOwnSellsAndDressesAndLeadsToANewHome) {
    Key::coins.set(500);
    Key::wardrobePandas.set(0);
    arrive(3);
    engine::stage().replaceScene(ClothesSteepAnother::createScene());
    game->wait(1);
    // The figure is looked up on the current stage, since this page is a scene of its own and not
    // part of home.
    auto* figure = engine::stage().scene()->need<engine::Rig>("two_piece");
    game->tap("shorts_tab");
    tapAndSettle(card("shorts", 3) + "/buy_button");
    tapAndSettle("pay_coins_button");
    EXPECT_EQ(figure->pictureOf(factsOf(Category::shorts).figureSlot), "model_shorts_3");
    EXPECT_EQ(Key::coins.get(), 350);
    game->tap("boots_tab");
    tapAndSettle(card("boots", 2) + "/buy_button");
    tapAndSettle("pay_pandas_button");
    EXPECT_FALSE((Garment{Category::boots, 2}.owned()));

    tapAndSettle("main_panel/close_button");
    game->tap("back_button");
    EXPECT_TRUE(game->waitUntil([this] { return game->scene() == "home"; }));
}

}  // namespace
