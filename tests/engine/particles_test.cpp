/*
 * Runs small particle systems, written as plists by start(), for set times and checks where their
 * squares are and how many are left. start() hands the text to files() under a name that the new
 * system then loads. drawn() renders the parent straight into a Centres canvas, so positions are
 * read without a picture.
 */
#include "engine/base/random.h"
#include "engine/io/files.h"
#include "engine/particles/particle_system.h"
#include "support/game_test.h"

namespace {

using namespace engine;

/// Notes the centre of each quad.
struct Centres : Canvas {
    void drawQuad(const Texture*, const Quad& quad, const Paint&) override {
        // The middle between opposite corners is the centre even of a rotated square.
        points.push_back(lerp(quad.corners[0], quad.corners[2], 0.5f));
    }
    void clip(const std::function<void()>&, float, const std::function<void()>&) override {}

    std::vector<Vec2> points;
};

class Particles : public GameTest {
protected:
    Particles() { game->show(parent.get()); }

    /// A system at (100, 200) of one layer of white squares that live for a second.
    Ref<ParticleSystem> start(float duration, std::map<std::string, std::string> layer) {
        // insert() leaves keys that are already there, so a test's own values win over these
        // defaults.
        layer.insert({{"picture", "white"}, {"life", "1"}, {"size", "8"}});
        std::string xml = "<plist><dict><key>duration</key><real>" + std::to_string(duration) +
                          "</real><key>layers</key><array><dict>";
        for (const auto& [key, value] : layer) xml += "<key>" + key + "</key><string>" + value + "</string>";
        files().substitute("test.plist", xml + "</dict></array></dict></plist>");
        ParticleSystem* system = parent->add<ParticleSystem>("test.plist");
        system->setPosition({100, 200});
        // The Ref lets a test question the system after it has removed itself from its parent.
        return system;
    }

    std::vector<Vec2> drawn() {
        Centres canvas;
        parent->render({canvas, {}, {}});
        return canvas.points;
    }

    Ref<Node> parent = make<Node>();
};

TEST_F(Particles, FlyFromWhereTheyWereEmittedWhateverMovesLater) {
    const auto system = start(0, {{"burst", "1"}, {"angle", "0"}, {"speed", "100"}, {"gravity", "80"}});
    system->setScale(2);
    game->wait(0.25);
    system->setPosition({500, 500});
    parent->setPosition({30, 30});
    game->wait(0.25);

    ASSERT_EQ(drawn().size(), 1u);
    // After 0.5 s at speed 100 the particle has gone 50 to the right and fallen 80 * 0.5 * 0.5 / 2
    // = 10, both doubled by the scale. Moving the system and its parent halfway changes nothing.
    EXPECT_LT(drawn()[0].distanceTo({100 + 2 * 50, 200 - 2 * 10}), 0.1f);
}

TEST_F(Particles, ATrailIsSpreadEvenlyAlongTheWay) {
    const auto system = start(ParticleSystem::endless, {{"rate", "240"}});
    game->wait(1 / 60.0);
    system->setX(500);
    game->wait(1 / 60.0);

    const std::vector<Vec2> points = drawn();
    ASSERT_GE(points.size(), 7u);
    // 240 a second are 4 a step, so a move of 400 within one step leaves them 100 apart. Starting
    // at 4 passes over those emitted at rest.
    for (size_t i = 4; i < points.size(); ++i) EXPECT_NEAR(points[i].x - points[i - 1].x, 100, 1);
}

TEST_F(Particles, ANewDurationEndsARunningSystemWhichThenRemovesItself) {
    const auto system = start(ParticleSystem::endless, {{"rate", "30"}});
    system->setRemovesItself(true);
    system->setVisible(false);
    game->wait(3);
    EXPECT_NEAR(system->particleCount(), 30, 1);

    // The system has run for 3 s, longer than its new duration, so it stops emitting at once. Half
    // of the 30 particles are left after 0.5 s, and none after 1.1 s.
    system->setDuration(1);
    game->wait(0.5);
    EXPECT_NEAR(system->particleCount(), 15, 1);
    EXPECT_TRUE(system->parent());
    game->wait(0.6);
    EXPECT_FALSE(system->parent());
}

TEST_F(Particles, EmitForTheirDurationAndAgainAfterARestart) {
    const auto system = start(0.5f, {{"rate", "20"}, {"burst", "5"}});
    for (int round = 0; round < 2; ++round) {
        game->wait(0.9);
        // 20 * 0.5 + 5 = 15, and at 0.9 s the burst has not reached the end of its one second. The
        // last particle dies at 1.5 s, before the next check at 1.6 s.
        EXPECT_NEAR(system->particleCount(), 15, 1);
        game->wait(0.7);
        EXPECT_TRUE(system->finished());
        system->restart();
    }
}

TEST_F(Particles, LeaveTheGamesRandomNumbersAlone) {
    start(0, {{"burst", "20"}, {"speed", "10 90"}});
    // A copy continues the same sequence, so equal next numbers show that neither the steps nor
    // the drawing took one from the shared generator.
    Random untouched = engine::random();
    game->wait(0.2);
    drawn();
    EXPECT_EQ(engine::random().next(), untouched.next());
}

TEST_F(Particles, AMissingFileIsHarmless) {
    const Ref<ParticleSystem> system = parent->add<ParticleSystem>("gone.plist");
    system->setDuration(ParticleSystem::endless);
    system->setRemovesItself(true);
    game->wait(0.1);
    EXPECT_FALSE(system->parent());
    expectMissing({"file: gone.plist"});
}

}  // namespace
