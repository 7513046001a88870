/*
 * Serves made-up game lists from a loopback server and checks the places where the game advertises
 * other games. advertise must run before enter, so that the answers are ready when the game asks
 * for them; the tests then open a surface, tap it and read the openUrl messages. Further tests
 * feed in an awkward file name, unusable entries and a very long list, and check that saved coins
 * and readiness stay right.
 */
#include "engine/io/files.h"
#include "online/promo/promo_button.h"
#include "shop/shop_test.h"
#include "support/loopback_server.h"

using testing::Contains;
using testing::StartsWith;

namespace {

// The server sits in a base of its own because bases are built in the order listed. It exists
// before ShopTest asks for its address, and it is destroyed after ShopTest.
struct Served {
    LoopbackServer server;
};

class Promos : protected Served, public ShopTest {
protected:
    Promos() : ShopTest(server.address()) { Key::highestLevel.set(30); }

    /// Serves all four lists with these image names, and one made-up picture for all of them.
    void advertise(const std::vector<std::string>& images) {
        // The lists differ in layout. One picture P with link L gives "L*P*" in linkPairs,
        // "heading:P*L*" in imagePairs and "heading*game*P*L*x*y*" in groups, whose last star is
        // added when it is served.
        std::string linkPairs, imagePairs = "heading:", groups = "heading";
        for (const std::string& name : images) {
            const std::string link = "https://games.example/" + name, image = server.address() + "/" + name;
            linkPairs += link + "*" + image + "*";
            imagePairs += image + "*" + link + "*";
            groups += "*game*" + image + "*" + link + "*x*y";
        }
        server.serve("/newgame/bigad.php", {linkPairs});
        server.serve("/left_ad/left_ad.php", {linkPairs});
        server.serve("/ad/new_more/new_more.php", {imagePairs});
        server.serve("/ad/get_games_from_pavex2d.php", {groups + "*"});
        server.serve("*", {engine::files().read("pictures/level_background_1-1280.jpg").value()});
    }
    void enterWithLists(const std::vector<std::string>& images = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg",
                                                                  "f.jpg"}) {
        advertise(images);
        enter();
        // enter has already waited a second; this gives the lists and pictures one more to arrive.
        settle();
    }
};
INSTANTIATE_TEST_SUITE_P(, Promos, testing::Bool());

}  // namespace

TEST_P(Promos, EachSurfaceShowsItsGamesAndOpensTheirLinks) {
    enterWithLists();
    // Taking the messages after every tap keeps a link opened by one surface from counting for the
    // next.
    const auto opensALink = [&](std::string_view button) {
        tap(button);
        EXPECT_THAT(game->takeSent(), Contains(StartsWith("openUrl https://games.example/"))) << button;
    };
    scene->showMoresGameChopstick();
    settle();
    look("more_games");
    opensALink("games_panel/btn_download_3/download_button");
    tap("close_button");

    scene->openLivesShop();
    scene->ShowCrosstabOtherBtnNode();
    settle();
    look("promo_icons");
    opensALink("btn_download_2");
    tap("close_button");
    scene->closeNewPinkBtnLifeboat();

    scene->settings().toggle();
    settle();
    look("rotating_promo");
    opensALink("promo_panel/download_button");

    scene->popups().bigAd->show(BigAdMode::quitDialog);
    game->wait(1.2);
    look("big_ad");
    opensALink("picture_frame");
    tap("cancel_button");
    scene->popups().bigAd->show(BigAdMode::startAd);
    look("start_ad");
    opensALink("full_screen_ad/picture_button");
    tap("full_screen_ad/close_button");
    EXPECT_FALSE(game->sees("full_screen_ad"));

    engine::store().setInt("wrap_just", 100);
    EXPECT_FALSE(scene->popups().bigAd->moresRangeIsReady()) << "with ads removed, Quit must not wait for it";
}

TEST_P(Promos, AFileNameFromTheServerIsNeverOneOfTheGamesOwnKeys) {
    // The name goes into both the picture address and the link. Five names fill the five slots
    // tapped below, so the odd one is among them wherever it lands, and the 777 coins must survive
    // it.
    enterWithLists({"rive_patient", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    Key::coins.set(777);
    scene->showMoresGameChopstick();
    settle();
    for (int slot = 1; slot <= 5; ++slot) tap("games_panel/btn_download_" + std::to_string(slot) + "/download_button");
    EXPECT_THAT(game->takeSent(), Contains("openUrl https://games.example/rive_patient"));
    EXPECT_EQ(Key::coins.get(), 777);
}

TEST_P(Promos, ListsOfNoUsableGamesOrOfVeryManyDoNoHarm) {
    // Six entries with the same unusable picture must count as no new game at all.
    enterWithLists(std::vector<std::string>(6, "69.png"));
    EXPECT_FALSE(PartnerGameBtnSuppose::getInstance()->newGameIsHang());

    std::vector<std::string> many;
    // 150 entries, but just seven different names, from 0.jpg to 6.jpg, so the list is both long
    // and full of repeats.
    for (int i = 0; i < 150; ++i) many.push_back(std::to_string(i % 7) + ".jpg");
    restart();
    // enter launches the game just when scene is null, so the pointer is cleared after the
    // restart.
    scene = nullptr;
    enterWithLists(many);
    EXPECT_TRUE(PartnerGameBtnSuppose::getInstance()->newGameIsHang());
    EXPECT_TRUE(scene->moresRangeIsReady());
}
