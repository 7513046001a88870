// The engine and the kit together: one screen, drawn without a display and clicked in a window.

#include <chrono>

#include "engine/anim/layout.h"
#include "engine/anim/timeline.h"
#include "engine/io/files.h"
#include "engine/io/installation.h"
#include "engine/particles/particle_system.h"
#include "engine/render/window.h"
#include "engine/scene/stage.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "support/game_test.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;

constexpr Rect listBox{{20, 10}, {680, 150}};
constexpr Size card{200, 130};
// Besides Latin, these need right-to-left order, joined letters, stacked marks or a large set of
// characters, so the labels cannot get by with one glyph per letter from left to right.
constexpr std::array greetings{"Hello", "مرحبا بكم", "你好世界", "नमस्ते", "สวัสดี"};

ScrollView* greetingsList() {
    auto* list = make<ScrollView>(listBox.size, ScrollView::Axis::horizontal);
    list->setPosition(listBox.origin);
    // 5 * 200 = 1000 wide in a box of 680, which leaves 320 to scroll.
    list->setContentSize({greetings.size() * card.width, listBox.size.height});
    float x = card.width / 2;
    for (const char* greeting : greetings) {
        auto* back = list->content()->add<Sprite>("panel_card");
        back->setSize({card.width - 10, card.height});
        // exchange() gives the old x and moves on by one card, so the centres are 100, 300 and so
        // on up to 900. The cards are 10 narrower than their places, which leaves the gaps.
        back->setPosition({std::exchange(x, x + card.width), listBox.size.height / 2});
        auto* caption = back->add<Label>(greeting, Label::defaultFont, 38);
        caption->setOutline(Color::hex(0x7A3B12), 4);
        caption->setPosition(back->size().centre());
    }
    return list;
}

// Builds the whole screen under one root. The members are set in the order written, so root has to
// stay first, and the order of the others is also the order in which they are drawn. Nothing here
// owns root: whoever makes a Showcase must put it on stage before the next step.
struct Showcase {
    Node* root = make<ColorLayer>(Color::hex(0x5B8FB9));
    Node* popup = root->addChild(loadLayout("kit_sampler.layout"));
    ScrollView* list = root->addChild(greetingsList());
    Node* particles = root->add<ParticleSystem>("particles/confetti.plist");

    Showcase() {
        Timeline::run(popup, "kit_sampler.layout").play(0, 40);
        particles->setPosition({360, 1000});
        popup->need("behind")->setVisible(false);
    }
};

// Counts the pixels within the area that differ. The two images must have the same size, as the
// bounds come from the first.
int differingPixels(const Image& first, const Image& second, const Rect& area) {
    int count = 0;
    for (int y = 0; y < first.size.height; ++y) {
        for (int x = 0; x < first.size.width; ++x) {
            // Image rows count from the top and the area from the bottom, so row 0 of 1280 is
            // tested at y = 1279.5, the middle of the pixel.
            count += area.contains({x + 0.5, first.size.height - y - 0.5}) && first.at(x, y) != second.at(x, y);
        }
    }
    return count;
}

using ShowcaseOffscreen = GameTest;

TEST_F(ShowcaseOffscreen, DrawsEveryPartAndKeepsTheListInItsBox) {
    const Showcase showcase;
    game->show(showcase.root);
    game->wait(0.8);
    const Image opened = savePicture("showcase");
    EXPECT_LE(game->stats().frame.drawCalls, 15);

    const Rect screen{{}, stage().designSize()};
    showcase.list->scrollTo({-300, 0});
    const Image scrolled = savePicture("showcase_scrolled");
    // Makes sure that the list did move; otherwise the comparison below would hold for two equal
    // pictures.
    EXPECT_GT(differingPixels(opened, scrolled, listBox), 5000);
    // Equal counts mean that no pixel outside the box has changed. This needs the pictures taken
    // with no wait between them, or the confetti would differ too.
    EXPECT_EQ(differingPixels(opened, scrolled, screen), differingPixels(opened, scrolled, listBox));

    showcase.particles->setVisible(false);
    const Image plain = game->picture();
    EXPECT_GT(differingPixels(scrolled, plain, screen), 500);

    game->wait(0.2);
    // An area clear of the list. With the particles hidden, what changes here is the popup's own
    // movement.
    constexpr Rect pandasBody{{300, 720}, {120, 120}};
    EXPECT_GT(differingPixels(plain, game->picture(), pandasBody), 500);
}

class ShowcaseInAWindow : public testing::Test {
protected:
    ShowcaseInAWindow() {
        // The files must be open before emplace(), since a Showcase loads its layout and particles
        // as it is made. That is why it is held in an optional.
        files().open({.assets = installedAssets()});
        Scene* scene = make<Scene>();
        scene->addChild(showcase.emplace().root);
        stage().replaceScene(scene);
    }

    /// Does something with the real mouse or keyboard, and runs the window until `done`.
    bool after(const std::string& actions, const std::function<bool()>& done) {
        EXPECT_EQ(VirtualDisplay::act("Showcase", actions).status, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) window.runFrame(runtime);
        // Asked once more, because the last frame before the deadline may have brought the result.
        return done();
    }

    // The order matters: the display has to be there before the window opens, and members are
    // destroyed in reverse.
    VirtualDisplay display;
    Runtime runtime;
    Window window{"Showcase", stage().designSize()};
    std::optional<Showcase> showcase;
};

TEST_F(ShowcaseInAWindow, AnswersRealClicksDragsAndKeysSlow) {
    bool opened = false, bought = false, wentBack = false;
    auto* button = showcase->popup->need<Button>("buy_button");
    button->after(1, [&] { opened = true; });
    button->setTouchHandler([&](Widget*, TouchEvent event) { bought = event == TouchEvent::ended; });
    button->setKeyHandler([&](KeyCode) { wentBack = true; });

    // At 1000 x 640 the picture is half its design size, between two bars of 320.
    const auto moveTo = [](Vec2 point) {
        // Window rows count from the top: the design point {600, 80} becomes 320 + 300 = 620 and
        // 640 - 40 = 600.
        return " mousemove --window %1 " + std::to_string(320 + std::lround(point.x / 2)) + " " +
               std::to_string(640 - std::lround(point.y / 2));
    };
    ASSERT_TRUE(after("windowmove %1 0 0 windowsize --sync %1 1000 640 windowfocus %1", [&] { return opened; }));
    EXPECT_TRUE(after(moveTo(button->worldBox().centre()) + " click 1", [&] { return bought; }));
    // The drag covers 300 units to the left at a height within the list's box; half of that is
    // enough to pass.
    EXPECT_TRUE(after(moveTo({600, 80}) + " mousedown 1" + moveTo({500, 80}) + moveTo({300, 80}) + " mouseup 1",
                      [&] { return showcase->list->content()->position().x < -150; }));
    EXPECT_TRUE(after("keydown --window 0 Escape keyup --window 0 Escape", [&] { return wentBack; }));
    EXPECT_TRUE(after("windowunmap", [&] { return runtime.inBackground(); }));
    EXPECT_TRUE(after("windowmap", [&] { return !runtime.inBackground(); }));
}

}  // namespace
