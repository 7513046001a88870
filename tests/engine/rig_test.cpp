/*
 * Bakes a two-part doll from text and checks how Rig poses, plays, queues and dresses it. The
 * expected numbers follow from that text: the hand hangs on the body and walk moves the body by 10
 * a frame. A step advances a rig on stage by one frame at time scale 1, and drawn() shows the
 * resulting pose as rounded quad centres.
 */
#include "engine/anim/rig.h"

#include "support/anim_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Keeps the centre of each quad that is drawn.
struct Centres : Canvas {
    void drawQuad(const Texture*, const Quad& quad, const Paint&) override {
        const Vec2 centre = lerp(quad.corners[0], quad.corners[2], 0.5f);
        drawn.emplace_back(std::round(centre.x), std::round(centre.y));
    }
    void clip(const std::function<void()>&, float, const std::function<void()>&) override {}

    std::vector<Vec2> drawn;
};

class RigTest : public AnimTest {
protected:
    RigTest() {
        // The second line makes a variant of the same doll with another reach, twice the size, and
        // walk under the name stroll.
        put("rigs/test/catalog.txt", "toys/doll.skel -> doll\ntoys/long.skel -> doll reach=80 scale=2 stroll:walk");
        bakeSource("rigs/test/doll.json", R"({
            "params": {"reach": 10},
            "parts": [{"part": "body", "picture": "a", "children": [
                {"part": "hand", "picture": "b", "at": ["{reach}", 0], "offset": [20, 0], "z": -1}]}],
            "skins": [{"skin": "fine", "slot": "hand", "picture": "c"}],
            "animations": {
                "walk": {"frames": 10, "body": "x 0:0 10:100:linear", "hand": "picture 0:b 5:a"},
                "raise": {"frames": 20, "hand": "rotation -90"},
                "vanish": {"frames": 5, "body": "visible 0"}}})");
        rig = scene->add<Rig>("toys/doll");
    }

    static std::vector<Vec2> drawn(Rig* rig) {
        Centres canvas;
        rig->render({canvas});
        return canvas.drawn;
    }
    // The hand has z -1 and is drawn first, so the last quad is the body's.
    float bodyX() const { return drawn(rig).back().x; }

    Rig* rig = nullptr;
};

TEST_F(RigTest, DrawsItsPartsByJointsAndZ) {
    EXPECT_THAT(drawn(rig), ElementsAre(Vec2(30, 0), Vec2(0, 0)));
    rig->setFlippedX(true);
    EXPECT_THAT(drawn(rig), ElementsAre(Vec2(-30, 0), Vec2(0, 0)));
    rig->play("raise");
    // The hand's joint is at -10 when flipped, and its offset of 20 turns about that joint to
    // point up.
    EXPECT_THAT(drawn(rig), ElementsAre(Vec2(-10, 20), Vec2(0, 0)));
    rig->play("vanish");
    EXPECT_THAT(drawn(rig), ElementsAre());
}

TEST_F(RigTest, TheCatalogMakesVariants) {
    Rig* variant = make<Rig>("res/toys/long.skel", "toys/long.atlas", 1.5f);
    // (80 + 20) * 2 * 1.5 = 300: reach and offset, the catalog's scale, then the constructor's.
    EXPECT_THAT(drawn(variant), ElementsAre(Vec2(300, 0), Vec2(0, 0)));
    EXPECT_TRUE(variant->hasAnimation("stroll"));
}

TEST_F(RigTest, PlaysOnceOrLoopsAtItsTimeScaleWhileOnStage) {
    rig->play("walk");
    steps(14);
    EXPECT_EQ(bodyX(), 100);
    rig->loop("walk");
    rig->setTimeScale(2);
    steps(7);
    // 7 steps at double speed are 14 frames, which is frame 4 of the second round. Before that, 14
    // steps of the single play had stopped at its last frame.
    EXPECT_EQ(bodyX(), 40);

    const Ref<Rig> kept = rig;
    rig->removeFromParent();
    steps(2);
    scene->addChild(rig);
    steps(1);
    // The 2 steps off stage do not count, so one more step leads from frame 4 to 6.
    EXPECT_EQ(bodyX(), 60);
}

TEST_F(RigTest, QueuesOnEachTrack) {
    rig->queueLoop("walk");
    EXPECT_EQ(rig->animation(), "walk");
    steps(13);
    // The loop is at frame 13 and finishes its round first, so raise begins at frame 20, 7 steps
    // from here.
    rig->queue("raise");
    rig->queueLoop("walk");
    steps(6);
    EXPECT_EQ(rig->animation(), "walk");
    steps(1);
    EXPECT_EQ(rig->animation(), "raise");
    steps(23);
    rig->queue("raise", 1);
    // Raise ended at frame 40 and walk is now at its frame 3. Track 1 adds the raised hand to it:
    // 30 + 10 = 40 across and 20 up.
    EXPECT_THAT(drawn(rig), ElementsAre(Vec2(40, 20), Vec2(30, 0)));

    rig->queue("vanish");
    // play() drops what was queued, so vanish never comes.
    rig->play("raise");
    steps(40);
    EXPECT_EQ(rig->animation(), "raise");
}

TEST_F(RigTest, ClearedTracksLeaveThePoseUntilItIsSetUpAgain) {
    rig->loop("walk");
    steps(3);
    rig->clearTracks();
    steps(3);
    EXPECT_EQ(bodyX(), 30);
    rig->setToSetupPose();
    EXPECT_EQ(bodyX(), 0);
}

TEST_F(RigTest, WhatItWearsIsItsOwnAndOutlastsALoop) {
    rig->loop("walk");
    EXPECT_TRUE(rig->wear("hand", "fine"));
    EXPECT_FALSE(rig->wear("body", "fine"));
    EXPECT_FALSE(rig->wear("hand", "shabby"));
    // Frame 7 of the third round: the loop's own picture keys at 0 and 5 have passed several times
    // without replacing the worn one.
    steps(27);
    EXPECT_EQ(rig->pictureOf("hand"), "c");
    EXPECT_EQ(make<Rig>("toys/doll")->pictureOf("hand"), "b");
    rig->setToSetupPose();
    // The worn picture is gone, and the loop, still at frame 7, shows its own a.
    EXPECT_EQ(rig->pictureOf("hand"), "a");
}

TEST_F(RigTest, WhatIsAbsentIsRecordedAndHarmless) {
    rig->loop("walk");
    rig->play("fly");
    EXPECT_EQ(rig->animation(), "walk");
    EXPECT_THAT(drawn(make<Rig>("toys/ghost")), ElementsAre());
    EXPECT_THAT(takeMissing(), ElementsAre("animation: toys/doll/fly", "file: toys/ghost.skel"));
}

}  // namespace
