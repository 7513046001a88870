/*
 * Bakes layouts from JSON text, loads them and checks where nodes stand and how timelines move
 * them. The fixture keeps the root of the loaded layout and a timeline bound to it, so a test
 * calls show before it uses either. A timeline moves on by one frame a step while it plays, or is
 * set to a frame by pose. Positions are compared in the scene, whose centre is (360, 640) unless
 * the design size is changed.
 */
#include "engine/anim/layout.h"

#include "engine/anim/timeline.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "support/anim_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LayoutTest : public AnimTest {
protected:
    // Baking must come first, as both the layout and its timeline are read from the baked file.
    void show(const std::string& source) {
        bakeSource("layouts/test/sample.json", source);
        root = scene->addChild(loadLayout(file));
        timeline = Timeline::run(root, file);
    }
    Vec2 placeOf(std::string_view name) { return root->need(name)->worldPosition(); }

    static constexpr std::string_view file = "sample.layout";
    Node* root = nullptr;
    Timeline timeline;
};

// Key frames count from the start of their clip, so the node disappears at frame 50 + 10 = 60.
// Along "go" it moves 2 units a frame from x 100: frame 10 is at 120 and frame 30 at 160.
constexpr const char* mover = R"({
    "clips": {"go": [0, 40], "leave": [50, 60]},
    "children": [{"group": "mover", "pos": [100, 0], "motion": {
        "go": "x 0:0 40:80:linear", "leave": "visible 0:1 10:0"}}]})";

TEST_F(LayoutTest, PlacesNodesFromCentresEdgesAndCorners) {
    show(R"({"children": [
        {"sprite": "card", "picture": "a", "at": [10, 20], "children": [
            {"group": "corner", "from": "top-right", "at": [-5, 0]}, {"group": "code", "pos": [1, 2]}]},
        {"group": "cell_{n}", "repeat": 4, "columns": 2, "step": [100, -60], "centred": true},
        {"scroll": "list", "size": 200, "content": [200, 900], "children": [{"group": "row", "from": "top"}]}]})");
    // "at" counts from the parent's centre and "pos" from its lower left corner. The card is 100
    // by 50, so its corner at (320, 635) plus (1, 2) gives the place of "code".
    EXPECT_EQ(placeOf("card"), Vec2(370, 660));
    EXPECT_EQ(placeOf("corner"), Vec2(415, 685));
    EXPECT_EQ(placeOf("code"), Vec2(321, 637));
    // Two columns and two rows are centred as a block, so the cells lie 50 to the sides and 30
    // above or below the centre.
    EXPECT_EQ(placeOf("cell_1"), Vec2(310, 670));
    EXPECT_EQ(placeOf("cell_4"), Vec2(410, 610));
    EXPECT_EQ(root->need("row")->parent(), root->need<ScrollView>("list")->content());
    // The top of the content meets the top of the view, 100 above the centre, although the content
    // is 900 high.
    EXPECT_EQ(placeOf("row"), Vec2(360, 740));
}

TEST_F(LayoutTest, ATallScreenHasItsOwnPlacesAndKeys) {
    // The size must be set before the layout is loaded, since conditions and edges depend on it.
    stage().setDesignSize({720, 1440});
    show(R"({"clips": {"open": [0, 10]}, "children": [
        {"group": "bar", "from": "top", "at": [0, -40], "motion": {"open": "y 0:100 10:0"}},
        {"group": "filler", "if": "{tall}"}]})");
    EXPECT_TRUE(root->find("filler"));
    timeline.pose(10);
    EXPECT_EQ(placeOf("bar"), Vec2(360, 1400));
}

TEST_F(LayoutTest, TemplatesTakeParametersOverridesAndChildren) {
    show(R"({
        "templates": {
            "box": {"params": {"width": 10, "half": "{width / 2}"}, "group": "{name}", "tag": 1, "children": [
                {"group": "inner", "at": ["{half}", 0], "children": ["children"]}]},
            "wide_box": {"box": "{name}", "width": 80, "children": [{"group": "first"}, "children"]}},
        "children": [{"wide_box": "box_{item}", "each": ["x", "y"], "tag": "{n + 5}", "children": [{"group": "{item}"}]}]})");
    // The count n starts at 1, so the second item has 2 + 5 = 7, which replaces the tag of 1 in
    // the inner template.
    EXPECT_EQ(root->need("box_y")->tag(), 7);
    EXPECT_EQ(root->need("y")->path(), "box_y/inner/y");
    EXPECT_EQ(root->need("y")->parent()->children().front()->name(), "first");
    // The default for "half" is worked out from the width passed in, 80 and not 10, which puts
    // "inner" 40 right of the centre.
    EXPECT_EQ(placeOf("y"), Vec2(400, 640));
}

TEST_F(LayoutTest, ATimelinePlaysARangeOnceAndStaysOnItsLastFrame) {
    show(mover);
    timeline.play(10, 30);
    // Playing sets the first frame at once, before any step.
    EXPECT_EQ(placeOf("mover").x, 120);
    steps(5);
    EXPECT_EQ(timeline.frame(), 15);
    steps(15);
    EXPECT_FALSE(timeline.playing());
    steps(10);
    EXPECT_EQ(timeline.frame(), 30);
    EXPECT_EQ(placeOf("mover").x, 160);

    timeline.pose(60);
    EXPECT_FALSE(root->need("mover")->visible());
    timeline.pose(0);
    EXPECT_TRUE(root->need("mover")->visible());
}

TEST_F(LayoutTest, ATimelineLoopsAsAnActionOfItsNode) {
    show(mover);
    root->setVisible(false);
    timeline.loop(10, 30);
    steps(45);
    // A round is 20 frames, so 45 steps are two rounds and 5 frames more. The hidden root doesn't
    // hold it up.
    EXPECT_EQ(timeline.frame(), 15);
    root->stopAllActions();
    steps(5);
    EXPECT_EQ(timeline.frame(), 15);

    timeline.loop(10, 30);
    // A new timeline of the same file on the same node takes the place of the loop, which would
    // otherwise move the node away from x 100 again.
    Timeline::run(root, file).pose(0);
    steps(5);
    EXPECT_EQ(placeOf("mover").x, 100);
}

TEST_F(LayoutTest, ATimelineOutlivesItsHandleAndAHandleItsNodes) {
    show(mover);
    // The handle is gone at the end of this line, but the playing goes on: 10 frames at 2 units
    // each lead to 120.
    Timeline::run(root, file).play(0, 40);
    steps(10);
    EXPECT_NEAR(placeOf("mover").x, 120, 0.01);
    // Takes away a node the timeline is still moving; the steps after it must cope with that, and
    // later with the loss of the root.
    root->need("mover")->removeFromParent();
    steps(2);
    root->removeFromParent();
    steps(2);
    timeline.play(0, 40);
    EXPECT_FALSE(timeline.playing());
}

TEST_F(LayoutTest, FurtherTimelinesBindToTheirOwnSubtreeAndRunSideBySide) {
    show(R"({"clips": {"idle": [0, 20]}, "timelines": {"extra": {"turn": [0, 20]}}, "children": [
        {"group": "dial", "motion": {"idle": "scale 0:1 20:2", "turn": "rotation 0:0 20:90"}},
        {"group": "slot_{n}", "repeat": 2, "timelines": {"slot": {"idle": [0, 10]}}, "children": [
            {"children": [{"sprite": "icon", "picture": "a", "motion": {"idle": "picture 0:a 10:b"}}]}]}]})");
    timeline.play(0, 20);
    Timeline::run(root, "extra.layout").play(0, 20);
    // Bound to slot_2, this finds the icon there and leaves the one of the same name in slot_1
    // alone.
    Timeline::run(root->need("slot_2"), "slot.layout").play(0, 10);
    steps(20);
    EXPECT_EQ(root->need("dial")->scaleX(), 2);
    EXPECT_EQ(root->need("dial")->rotation(), 90);
    EXPECT_EQ(root->need("slot_1")->need<Sprite>("icon")->frame()->name, "a");
    EXPECT_EQ(root->need("slot_2")->need<Sprite>("icon")->frame()->name, "b");
}

TEST_F(LayoutTest, PresetsFillTheirWindowAndWaitInTheirFirstPose) {
    show(R"({"clips": {"first": [0, 10], "second": [100, 200]},
        "motions": {"grow": {"params": {"to": 2}, "lines": "scale 0:0 100%:{to}:linear"}},
        "children": [{"group": "dot", "scale": 0.5, "motion": {"first": "grow", "second": "grow 4 20..60% x2"}}]})");
    // Values are multiplied by the node's own scale of 0.5. The second preset fills frames 120 to
    // 160 in two rounds of 20 and grows to 4: at 130 it is halfway, 2 * 0.5 = 1, at 140 it starts
    // again from 0, and from 160 it stays at 2. Frame 100 already shows its first pose, while 99
    // keeps the end of the first clip.
    for (const auto& [frame, scale] : {std::pair{5, 0.5}, {99, 1}, {100, 0}, {130, 1}, {140, 0}, {150, 1}, {200, 2}}) {
        timeline.pose(frame);
        EXPECT_FLOAT_EQ(root->need("dot")->scaleY(), scale) << "frame " << frame;
    }
}

TEST_F(LayoutTest, WhatIsAbsentIsRecordedAndHarmless) {
    show(mover);
    // The layout that isn't found still gives something a timeline can be run on; the node its
    // motion names is then recorded as missing too. An empty timeline ignores play and records
    // nothing.
    Timeline::run(loadLayout("nothing.layout"), file).play(0, 10);
    Timeline().play(0, 10);
    EXPECT_THAT(takeMissing(), ElementsAre("file: layouts/nothing.layout", "node: mover"));
}

}  // namespace
