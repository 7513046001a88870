// The engine alone: 600 moving sprites over a background, with particles and captions.

#include "bench/measure.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/layer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace {

using namespace engine;

constexpr int sprites = 600;
constexpr int emitters = 6;
constexpr int captions = 12;
constexpr int framesMeasured = 600;
constexpr std::array bubbles{"bubble_blue", "bubble_red", "bubble_yellow", "bubble_green", "bubble_purple"};

Vec2 anywhereOn(const Node& layer) {
    return {engine::random().between(0, layer.size().width), engine::random().between(0, layer.size().height)};
}

void addWanderingBubble(Node& layer) {
    auto* bubble = layer.add<Sprite>(bubbles[engine::random().below(bubbles.size())]);
    bubble->setPosition(anywhereOn(layer));
    bubble->setScale(engine::random().between(0.5f, 1));
    const float seconds = engine::random().between(2, 5);
    // Both legs take the same 2 to 5 seconds, so a round lasts 4 to 10. The second leg ends where
    // the bubble was first placed, which lets the loop start again without a jump.
    bubble->run(repeatForever(sequence(moveTo(seconds, anywhereOn(layer)), moveTo(seconds, bubble->position()))));
}

void addEmitter(Node& layer) {
    auto* particles = layer.add<ParticleSystem>("particles/firework.plist");
    particles->setPosition(anywhereOn(layer));
    // Restarted each second, so that particles keep coming for as long as the run is measured,
    // whatever the effect's own length.
    particles->schedule("again", 1, [particles](float) { particles->restart(); });
}

void addCounter(Node& layer) {
    auto* caption = layer.add<Label>();
    caption->setPosition(anywhereOn(layer));
    caption->setOutline(black, 3);
    // A new number every 0.1 s keeps the text changing throughout the run, where a fixed caption
    // could be laid out once and reused.
    caption->schedule("count", 0.1f,
                      [caption](float) { caption->setText("Score " + std::to_string(engine::random().next())); });
}

Node* crowd() {
    Node* layer = make<Layer>();
    auto* background = layer->add<Sprite>("panel_wood");
    background->setSize(layer->size());
    background->setPosition(layer->size().centre());
    for (int i = 0; i < sprites; ++i) addWanderingBubble(*layer);
    for (int i = 0; i < emitters; ++i) addEmitter(*layer);
    for (int i = 0; i < captions; ++i) addCounter(*layer);
    return layer;
}

void crowdDrawn(benchmark::State& state) {
    drive::Driver driver;
    driver.show(crowd());
    bench::measureFrames(state, driver);
}
BENCHMARK(crowdDrawn)->Iterations(framesMeasured)->Unit(benchmark::kMillisecond);

// The same scene, stepped but not drawn, so the result covers the moves, timers and particles
// alone.
void crowdUnseen(benchmark::State& state) {
    drive::Driver driver;
    driver.show(crowd());
    bench::measureSteps(state, driver);
}
// No iteration count is set here, so the library itself picks how many steps it needs for a steady
// time.
BENCHMARK(crowdUnseen)->Unit(benchmark::kMicrosecond);

}  // namespace
