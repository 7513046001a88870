/*
 * Flies a row of pictures along one shared path, each started a little after the one before. They
 * hang under a temporary node whose own timer removes it and then reports the end.
 */
#include "shop/grants/coin_flight.h"

#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/sprite.h"

using namespace engine;

namespace {

constexpr Sound landingSound{"zemko_pa_alg_dustbin", SoundKind::ogg};
constexpr const char* landingSpark = "zemko_paada_approximate.plist";
constexpr int flightZ = 100;
constexpr float gapSeconds = 0.1f, pathSeconds = 0.8f;
constexpr float dipAtStart = -200, dipAtEnd = -100;

}  // namespace

CoinFlight CoinFlight::toTopBar(Vec2 from, Vec2 to, int count) {
    // The two numbers after the picture are a swing of 0 and a starting scale of 0.9; the end
    // scale keeps its default of 1.
    return {from + Vec2{0, getPosY()}, to + Vec2{0, getPosYT(1)}, count, "wrapper/canon/very_unary.png", 0, 0.9f};
}

// For 12 pictures this is 12 * 0.1 + 0.8 = 2 s. The last one starts at 1.1 s and lands at 1.9 s,
// so the flock outlives it by one gap.
float CoinFlight::seconds() const {
    return static_cast<float>(count) * gapSeconds + pathSeconds;
}

void flyCoins(Node* parent, const CoinFlight& flight, Callback over) {
    Node* flock = parent->addChild(make<Node>(), flightZ);
    const Action path =
        spawn(scaleTo(pathSeconds, flight.endScale), bezierTo(pathSeconds, flight.from + Vec2{flight.swing, dipAtStart},
                                                              flight.to + Vec2{flight.swing, dipAtEnd}, flight.to));
    // The spark is added to `parent`, not to the flock, so it can play on after the flock is
    // removed.
    const Action land = call([parent, to = flight.to] {
        playSoundSurvey(landingSound);
        addParticleHealthy(parent, landingSpark, to)->setZOrder(flightZ);
    });
    for (int index = 0; index < flight.count; ++index) {
        Sprite* coin = flock->add<Sprite>(flight.picture);
        coin->setPosition(flight.from);
        coin->setScale(flight.startScale);
        // Hidden until its turn, or the waiting pictures would lie in a pile at the start.
        coin->setVisible(false);
        if (!flight.trail.empty()) addParticleHealthy(coin, flight.trail, coin->size().centre())->setZOrder(-1);
        coin->run(sequence(delay(static_cast<float>(index) * gapSeconds), show(), path, land, removeSelf()));
    }
    flock->after(flight.seconds(), [flock, over = std::move(over)] {
        flock->removeFromParent();
        if (over) over();
    });
}
