/*
 * Checks the scene tree through StageTest: when nodes and scenes die, what stops or pauses with
 * them, where they stand and in what order they draw. The tests change the tree, let steps() pass
 * and then look at the log, at weak references or at a RecordingCanvas. Waiting a step matters,
 * because scene changes and the freeing of nodes happen at its end.
 */
#include "engine/base/missing.h"
#include "engine/stage_fixture.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace {

/// Keeps what was drawn, back to front.
struct RecordingCanvas : Canvas {
    void drawQuad(const Texture*, const Quad& quad, const Paint& paint) override {
        lefts.push_back(quad.corners[0].x);
        paints.push_back(paint);
    }
    void clip(const Callback&, float, const Callback& drawContent) override { drawContent(); }
    void sceneChanged() override { ++scenesChanged; }

    std::vector<float> lefts;
    std::vector<Paint> paints;
    int scenesChanged = 0;
};

RecordingCanvas drawn() {
    RecordingCanvas canvas;
    stage().draw(canvas);
    return canvas;
}

Node* named(Node* parent, const char* name) {
    Node* node = parent->add<Node>();
    node->setName(name);
    return node;
}

}  // namespace

using Nodes = StageTest;

TEST_F(Nodes, ACallbackMayRemoveItsAncestorTwiceAndGoOn) {
    Node* parent = scene->add<Node>();
    const Weak<Node> child = named(parent, "child");
    // No parent takes this node, yet it is still alive inside the callback: an unowned node is let
    // go at the end of the step.
    const Weak<Node> neverAdded = make<Node>();
    child->after(0, [&] {
        parent->removeFromParent();
        parent->removeFromParent();
        log = child->name() + (neverAdded ? " lives" : "");
    });
    steps(1);
    EXPECT_EQ(log, "child lives");
    EXPECT_FALSE(child);
    EXPECT_FALSE(neverAdded);
}

TEST_F(Nodes, CleanUpStopsTheSubtreeAndDetachingPausesItButListenersStay) {
    const Ref<Node> layer = scene->add<Node>();
    Node* child = layer->add<Node>();
    child->listen({.ended = [&](Vec2) { log += "touch"; }});
    const auto awayAndBack = [&](void (Node::*leave)()) {
        child->after(0, writing("action "));
        child->schedule("tick", 0, [&](float) { log += "timer "; });
        (layer->*leave)();
        tap({});
        EXPECT_EQ(log, "");
        scene->addChild(layer.get());
        tap({});
        return takeLog();
    };
    // tap() takes two steps: the first runs the waiting action and the timer, the second delivers
    // the touch and then the timer again. After removeFromParent just the listener is left.
    EXPECT_EQ(awayAndBack(&Node::detach), "action timer touchtimer ");
    EXPECT_EQ(awayAndBack(&Node::removeFromParent), "touch");
}

TEST_F(Nodes, ScenesChangeAtTheEndOfTheStepTheLastRequestWinsAndSharedLayersLiveOn) {
    const Ref<Node> shared = scene->add<Node>();
    // Due after 6 steps, but it must run neither on the outgoing scene nor later on the third.
    shared->after(0.1f, writing("stale"));
    const Weak<Scene> first = scene;
    const Weak<Scene> passedOver = make<Scene>();
    Scene* second = make<Scene>();
    stage().replaceScene(passedOver, 0.5f);
    stage().replaceScene(second, 0.5f);
    EXPECT_EQ(stage().scene(), first);
    steps(1);
    EXPECT_EQ(stage().scene(), second);
    EXPECT_FALSE(passedOver);

    // 21 steps are 0.35 s, past the middle of the 0.5 s fade, where the first scene is let go.
    steps(20);
    EXPECT_FALSE(first);
    EXPECT_EQ(shared->parent(), nullptr);

    Scene* third = make<Scene>();
    third->addChild(shared.get());
    third->listen({.ended = [&](Vec2) { log += "touch"; }});
    stage().replaceScene(third, 0.5f);
    steps(1);
    EXPECT_EQ(stage().scene(), third);
    tap({});
    EXPECT_EQ(log, "") << "no input during a fade";
    // With the 3 steps before, this makes 33, and the fade takes 30.
    steps(30);
    tap({});
    EXPECT_EQ(log, "touch");
}

TEST_F(Nodes, TheCanvasHearsOfEachChangeOfTheSceneItShowsAtOnceOrHalfwayThroughTheFade) {
    RecordingCanvas canvas;
    const auto frame = [&] {
        steps(1);
        stage().draw(canvas);
        return canvas.scenesChanged;
    };
    frame();
    stage().replaceScene(make<Scene>());
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(frame(), 2);

    // The step that takes the request, and then a quarter of a second.
    stage().replaceScene(make<Scene>(), 0.5f);
    // Counts from 1, so it ends as the number of the frame that reports the change: 1 + 0.25 * 60
    // = 16. The bound of 60 ends the loop if no report comes.
    int frames = 1;
    while (frame() == 2 && frames < 60) ++frames;
    EXPECT_EQ(frames, 16);
    for (int past = 0; past < 30; ++past) frame();
    EXPECT_EQ(canvas.scenesChanged, 3);
}

TEST_F(Nodes, ChildrenArePlacedFromTheBottomLeftAndMoveWithTheScene) {
    Widget* parent = scene->add<Widget>();
    parent->setSize({60, 60});
    parent->setPosition({100, 200});
    parent->setScale(2);
    scene->setPosition({0, 5});
    // The widget's position is its centre, and its child starts at its lower left corner: 100 - 30
    // * 2 = 40 and 200 - 30 * 2 + 5 = 145.
    EXPECT_EQ(parent->add<Node>()->worldPosition(), Vec2(40, 145));
    EXPECT_EQ(parent->size(), Size(60, 60));
}

TEST_F(Nodes, EqualZDrawsInOrderOfArrivalAndHiddenSubtreesNotAtAll) {
    Node* parent = scene->add<ColorLayer>();
    const auto childAt = [&](float x, int z) {
        Node* child = parent->addChild(make<ColorLayer>(), z);
        child->setX(x);
        return child;
    };
    Node* renewed = childAt(1, 0);
    childAt(2, 5);
    childAt(3, 0);
    childAt(4, -1);
    Node* hidden = childAt(5, 0);
    hidden->add<ColorLayer>();
    hidden->setVisible(false);
    // Setting the same z again counts as a new arrival, so 1 is drawn after 3. A negative z comes
    // before the parent itself, which is the 0 in the list.
    renewed->setZOrder(0);
    EXPECT_EQ(drawn().lefts, (std::vector<float>{4, 0, 3, 1, 2}));
}

TEST_F(Nodes, OpacityAndTintPassDownOnlyFromNodesThatCascade) {
    Node* parent = scene->add<Node>();
    parent->setOpacity(51);
    parent->setColor({100, 100, 100});
    parent->add<ColorLayer>(white);
    // The plain parent draws nothing, so entry 0 is the child's. Once the parent cascades, its 51
    // / 255 gives 0.2.
    EXPECT_EQ(drawn().paints.at(0).alpha, 1);
    parent->setCascades(true);
    EXPECT_FLOAT_EQ(drawn().paints.at(0).alpha, 0.2f);
    EXPECT_EQ(drawn().paints.at(0).color, parent->color());
}

TEST_F(Nodes, LookupIsBreadthFirstByNameAndDirectByTag) {
    Node* outer = named(scene, "button");
    Node* deep = named(named(outer, "box"), "label");
    Node* inner = named(outer, "button");
    Node* shallow = named(named(scene, "other"), "label");
    deep->setTag(7);
    EXPECT_EQ(outer->find("button"), inner);
    // shallow lies two levels down and deep three, so it wins although deep's branch was added
    // first.
    EXPECT_EQ(scene->find("label"), shallow);
    EXPECT_EQ(outer->childByTag(7), nullptr);
    EXPECT_EQ(deep->parent()->childByTag(7), deep);
    // Untagged children carry noTag, so the first of them matches.
    EXPECT_EQ(scene->childByTag(Node::noTag), outer);

    forgetMissing();
    Widget* substitute = outer->need<Widget>("absent");
    steps(1);
    substitute->setEnabled(false);
    EXPECT_EQ(missingNames(), std::vector<std::string>{"node: button/absent"});
    forgetMissing();
}
