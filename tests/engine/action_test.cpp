/*
 * Steps a scene by hand and checks when its actions call back and what values they leave on nodes.
 * Callbacks write to a shared log, so its text shows the order of the calls. The step counts rest
 * on sixty steps to a second: a delay of 0.1 is due on the sixth step.
 */
#include "engine/stage_fixture.h"

using namespace engine;

using Actions = StageTest;

TEST_F(Actions, StartingRunsNothingAndInstantStepsShareOneStep) {
    // A callback may start an action, but that one waits for the next step, so "c" is absent after
    // the first.
    scene->run(sequence(call(writing("a")), delay(0), fadeOut(0), call(writing("b")),
                        call([&] { scene->after(0, writing("c")); })));
    EXPECT_EQ(log, "");
    steps(1);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(scene->opacity(), 0);
    steps(1);
    EXPECT_EQ(log, "abc");
}

TEST_F(Actions, LeftOverTimeCarriesOnAndWholeStepsAreExact) {
    // One delay is shorter than a step, so its unused time must pass to the next; the hundred then
    // last 21 + 1 + 37 + 1 = 60 steps.
    scene->run(sequence(repeat(delay(0.01f), 100), call(writing("chain"))));
    scene->after(0.36666667f, writing("22 "));
    steps(21);
    EXPECT_EQ(log, "");
    steps(1);
    EXPECT_EQ(takeLog(), "22 ");
    steps(37);
    EXPECT_EQ(log, "");
    steps(1);
    EXPECT_EQ(log, "chain");
}

TEST_F(Actions, CallbacksDueTogetherRunInStartingOrder) {
    Node* first = scene->add<Node>();
    Node* second = scene->add<Node>();
    second->after(0.1f, writing("1"));
    first->after(0.1f, writing("2"));
    second->after(0.1f, writing("3"));
    steps(6);
    EXPECT_EQ(log, "123");
}

TEST_F(Actions, MovesAndJumpsAddUp) {
    Node* node = scene->add<Node>();
    node->setPosition({10, 10});
    // The two runs overlap in time, so they must add offsets to the position: x ends at 10 + 100 +
    // 5, y at 10 + 7.
    node->run(moveTo(0.5f, {110, 10}).eased(ease::backOut));
    node->run(sequence(moveBy(0.2f, {0, 7}), jumpBy(0.7f, {5, 0}, 80, 2)));
    steps(60);
    EXPECT_LT(node->position().distanceTo({115, 17}), 0.001);
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, TweensStartFromTheValueAtTheirStartAndTurnTheShorterWay) {
    // 710 is the same direction as 350, so the shorter way to 20 is 30 degrees on, to 740. Step 60
    // is halfway through the one-second tweens, which begin at step 30.
    scene->setRotation(710);
    scene->run(sequence(delay(0.5f), spawn(scaleTo(1, 4), fadeOut(1), rotateTo(0.25f, 20)), call(writing("end"))));
    steps(10);
    scene->setScale(2);
    scene->setOpacity(100);
    steps(50);
    EXPECT_NEAR(scene->scaleX(), 3, 0.01);
    EXPECT_NEAR(scene->opacity(), 50, 0.1);
    EXPECT_FLOAT_EQ(scene->rotation(), 740);
    EXPECT_EQ(log, "");
    steps(30);
    EXPECT_EQ(log, "end");
}

TEST_F(Actions, HiddenNodesRunAndNodesOffStageWait) {
    const Ref<Node> node = make<Node>();
    node->setVisible(false);
    node->after(0.1f, writing("done"));
    steps(30);
    scene->addChild(node.get());
    steps(5);
    EXPECT_EQ(log, "");
    steps(1);
    EXPECT_EQ(log, "done");
}

TEST_F(Actions, StopAllIsPerNodeAndSafeFromInsideACallback) {
    Node* node = scene->add<Node>();
    // The stop drops "rest", "beside" and "pending" but spares the child node; "new" is started
    // after the stop and so survives it.
    const Action restart = call([&] {
        node->stopAllActions();
        node->after(0, writing("new "));
    });
    node->run(spawn(sequence(restart, call(writing("rest "))), call(writing("beside "))));
    node->after(0, writing("pending "));
    node->add<Node>()->after(0, writing("child "));
    steps(3);
    EXPECT_EQ(log, "child new ");
}

TEST_F(Actions, AnEndlessLoopOfNothingGoesRoundOnceAStep) {
    // An instant action takes no time, so unlimited rounds would never let the step end.
    scene->run(repeatForever(call(writing("x"))));
    steps(3);
    EXPECT_EQ(log, "xxx");
}

TEST(Eases, StartAtZeroEndAtOneAndHaveNoJumps) {
    for (const char* name :
         {"sineInOut", "cubicInOut", "quartOut", "expoOut", "backInOut", "bounceOut", "elasticOut"}) {
        const Ease curve = ease::named(name);
        EXPECT_NEAR(curve(0), 0, 0.002) << name;
        EXPECT_NEAR(curve(1), 1, 0.002) << name;
        for (float t = 0.001f; t < 1; t += 0.001f) ASSERT_NEAR(curve(t), curve(t - 0.001f), 0.03) << name << t;
    }
    EXPECT_FALSE(ease::named("wobbly"));
}
