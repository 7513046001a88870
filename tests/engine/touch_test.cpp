/*
 * Checks who receives a touch, a wheel turn or the back key, and in what order. Buttons and
 * listeners write single characters to the fixture's shared log, so one string shows both the
 * receivers and their order. Reading the log through the helpers empties it, which lets each
 * expectation stand alone. Scroll and page views are checked by the position of their content
 * after enough steps for it to settle.
 */
#include "engine/stage_fixture.h"
#include "engine/ui/scroll_view.h"

using namespace engine;

namespace {

class Touches : public StageTest {
protected:
    /// Logs its name in capitals when pressed, then "." when it ends and "!" when it is cancelled.
    Widget* button(Node* parent, char name, Rect box = {{0, 0}, {100, 100}}) {
        Panel* panel = parent->add<Panel>(box.size);
        panel->setPosition(box.origin);
        panel->setTouchable(true);
        // Moves are left out of the log, so a drag shows only its press and how it finished.
        panel->setTouchHandler([this, name](Widget*, TouchEvent event) {
            if (event != TouchEvent::moved)
                log += event == TouchEvent::began ? name : event == TouchEvent::ended ? '.' : '!';
        });
        return panel;
    }
    // Logs at the end of a touch, not at its start, so a listener that lost the touch midway
    // leaves no trace.
    TouchListener* listener(Node* node, char name, bool swallows) {
        return node->listen({.ended = [this, name](Vec2) { log += name; }, .swallows = swallows});
    }
    std::string tapped(Vec2 point = {50, 50}) {
        tap(point);
        return takeLog();
    }
};

}  // namespace

TEST_F(Touches, GoFrontToBackUntilOneSwallowsAndReachHiddenListeners) {
    // The order of -1 puts this child behind the scene's own listener, which makes it the last to
    // be asked.
    listener(scene->addChild(make<Node>(), -1), 'a', false);
    TouchListener* middle = listener(scene, 'b', false);
    Node* front = scene->add<Node>();
    // Hiding a node does not silence its listener, whereas a widget under a hidden parent lets
    // touches through.
    front->setVisible(false);
    listener(front, 'c', false);
    EXPECT_EQ(tapped(), "cba");

    touch(TouchEvent::began, {});
    middle->swallows = true;
    touch(TouchEvent::ended, {});
    EXPECT_EQ(takeLog(), "cba") << "swallowing is decided when the touch begins";
    EXPECT_EQ(tapped(), "cb");

    // "b" swallows now, so the touch belongs to "c" and "b" alone. Being disabled over a step
    // costs "b" the touch for good, even though it is enabled again before the end.
    touch(TouchEvent::began, {});
    middle->enabled = false;
    steps(1);
    middle->enabled = true;
    touch(TouchEvent::ended, {});
    EXPECT_EQ(takeLog(), "c");
}

TEST_F(Touches, WidgetsSwallowOnlyWhileTouchableEnabledAndShown) {
    Widget* behind = button(scene, 'A');
    Node* holder = scene->add<Node>();
    Panel* veil = holder->add<Panel>(Size(100, 100));
    EXPECT_EQ(tapped(), "A.");

    veil->setTouchable(true);
    // An invisible widget still swallows: opacity does not count as hiding, unlike setVisible
    // below.
    veil->setOpacity(0);
    EXPECT_EQ(tapped(), "");
    // The map must agree with what a real tap does, here and after the veil's parent is hidden.
    EXPECT_FALSE(TouchMap(*scene).reaches(*behind, {50, 50}));

    veil->setEnabled(false);
    EXPECT_EQ(tapped(), "A.");
    veil->setEnabled(true);
    holder->setVisible(false);
    EXPECT_EQ(tapped(), "A.");
    EXPECT_TRUE(TouchMap(*scene).reaches(*behind, {50, 50}));
}

TEST_F(Touches, AnInnerButtonTakesTheTouchAloneAndAPressCanBeCalledOff) {
    // The inner button covers 40 to 60 both ways, so {50, 50} lies on both and {10, 10} on the
    // outer one only.
    Widget* inner = button(button(scene, 'A'), 'B', {{40, 40}, {20, 20}});
    EXPECT_EQ(tapped(), "B.");
    EXPECT_EQ(tapped({10, 10}), "A.");

    touch(TouchEvent::began, {50, 50});
    // Released outside the button that took the press, the touch is cancelled rather than handed
    // to the outer one.
    touch(TouchEvent::ended, {10, 10});
    EXPECT_EQ(takeLog(), "B!");

    touch(TouchEvent::began, {50, 50});
    inner->setEnabled(false);
    touch(TouchEvent::ended, {50, 50});
    EXPECT_EQ(takeLog(), "B!");
}

TEST_F(Touches, AButtonThatLeavesTheStageWhileHeldIsLetGo) {
    // The reference keeps the button alive while it has no parent, so that it can be added back
    // for the second round.
    const Ref<Widget> shared = button(scene, 'A');
    // The release comes once in the same step as the removal and once a step later; both must
    // cancel.
    for (const int stepsBeforeRelease : {0, 1}) {
        touch(TouchEvent::began, {50, 50});
        shared->removeFromParent();
        steps(stepsBeforeRelease);
        touch(TouchEvent::ended, {50, 50});
        EXPECT_EQ(takeLog(), "A!");
        scene->addChild(shared.get());
    }
}

TEST_F(Touches, ADragScrollsCancelsTheButtonAndStopsAtTheEnd) {
    auto* view = scene->add<ScrollView>(Size(100, 300));
    view->setContentSize({100, 1000});
    // The view begins at the top of its content, at 300 - 1000 = -700. The button's 600 to 800
    // therefore shows at -100 to 100, partly below the view.
    button(view->content(), 'A', {{0, 600}, {100, 200}});
    EXPECT_EQ(tapped(), "A.");
    EXPECT_EQ(tapped({50, -50}), "") << "the part outside the view takes nothing";

    touch(TouchEvent::began, {50, 50});
    touch(TouchEvent::moved, {50, 250});
    // The finger moved up by 200, from -700 to -500.
    EXPECT_EQ(view->content()->position(), Vec2(0, -500));
    touch(TouchEvent::ended, {50, 250});
    EXPECT_EQ(takeLog(), "A!");
    steps(300);
    // The view glides on after the release and stops at 0, where the bottom of the content meets
    // the bottom of the view.
    EXPECT_EQ(view->content()->position(), Vec2(0, 0));
}

TEST_F(Touches, APageViewComesToRestOnAPage) {
    auto* view = scene->add<PageView>(Size(400, 100));
    view->addPage();
    view->addPage();
    // A drag of 60 is too short and springs back; 150 turns the page, 400 wide. The second -150
    // starts on the last page and stays there.
    for (const auto& [distance, resting] : {std::pair(-60, 0), {-150, -400}, {-150, -400}, {150, 0}}) {
        touch(TouchEvent::began, {200, 50});
        touch(TouchEvent::moved, {200 + distance, 50});
        touch(TouchEvent::ended, {200 + distance, 50});
        steps(30);
        EXPECT_NEAR(view->content()->position().x, resting, 0.01);
    }
}

TEST_F(Touches, TheBackKeyReachesHandlersOnStage) {
    Node* layer = scene->add<Node>();
    layer->setKeyHandler([&](KeyCode) {
        log += "back";
        // The handler takes its own node off the stage while it runs, so the second key finds
        // nobody.
        layer->removeFromParent();
    });
    runtime.send(KeyCode::back);
    runtime.send(KeyCode::back);
    EXPECT_EQ(log, "back");
}

TEST_F(Touches, TheWheelScrollsTheViewUnderThePointerAsADragWould) {
    // A list showing its top, a row that scrolls sideways inside it at the bottom of the view, a button above it,
    // and pages beside the list.
    auto* list = scene->add<ScrollView>(Size(100, 300));
    list->setContentSize({100, 1000});
    auto* row = list->content()->add<ScrollView>(Size(100, 100), ScrollView::Axis::horizontal);
    // At the list's start of -700 the row shows at 0 to 100; after one notch, which moves 80, it
    // shows at 80 to 180. The points below follow it.
    row->setPosition({0, 700});
    row->setContentSize({400, 100});
    button(list->content(), 'A', {{0, 900}, {100, 100}});
    auto* pages = scene->add<PageView>(Size(400, 100));
    pages->setPosition({200, 0});
    pages->addPage();
    pages->addPage();

    const auto wheel = [&](Vec2 point, Vec2 notches) {
        runtime.send(WheelInput{point, notches});
        steps(30);
        return std::tuple(list->content()->position().y, row->content()->position().x, pages->currentPage());
    };
    // Towards the user shows what lies below, as a finger drawn up does; nothing goes past an end.
    EXPECT_EQ(wheel({50, 250}, {0, -1}), std::tuple(-620, 0, 0)) << "over a button";
    // Two notches back from -620 would reach -780, but the list stops at its top, -700.
    EXPECT_EQ(wheel({50, 250}, {0, 2}), std::tuple(-700, 0, 0));
    EXPECT_EQ(wheel({50, 50}, {0, -1}), std::tuple(-620, 0, 0))
        << "a sideways row leaves a turn of the wheel to the list";
    EXPECT_EQ(wheel({50, 150}, {1, 0}), std::tuple(-620, -80, 0)) << "a turn to the right is the row's";
    EXPECT_EQ(wheel({50, -50}, {0, -1}), std::tuple(-620, -80, 0)) << "outside every view";
    EXPECT_EQ(wheel({300, 50}, {0, -1}), std::tuple(-620, -80, 1)) << "pages take a turn of the wheel across";
    EXPECT_EQ(wheel({300, 50}, {0, -1}), std::tuple(-620, -80, 1));
    EXPECT_EQ(takeLog(), "") << "no button is pressed";

    Panel* veil = scene->add<Panel>(Size(720, 1280));
    veil->setTouchable(true);
    EXPECT_EQ(wheel({50, 250}, {0, -1}), std::tuple(-620, -80, 1)) << "a modal veil keeps the wheel off what it covers";
}
