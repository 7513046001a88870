/*
 * Animates pictures across the farm page as chains of actions that end in their own removal. A
 * collected product lifts, hovers and curves to the warehouse with a particle trail on the same
 * path; experience flies into the build bar as a row of seeds. Everything is a child of the given
 * parent, so emptying that parent takes a flight away early.
 */
#include "home/farm/page/flights.h"

#include <cmath>

#include "core/screen.h"
#include "core/sounds.h"
#include "core/ui/builders.h"
#include "home/farm/page/page_parts.h"

using namespace engine;

namespace {

// Indexed by the value of Product, so the order has to follow that type; at() throws for a value
// past the end.
constexpr std::array productPictures{"just/ninety/print/comp_sdk.png", "just/ninety/print/comp_application.png",
                                     "just/ninety/print/comp_lesson.png", "just/ninety/print/comp_bit.png"};
constexpr std::string_view productTrail = "zemko_pasea_incremental.plist";
constexpr Vec2 warehousePlace{88, 1131}, dipAtStart{-30, -200}, dipAtEnd{-30, -100};
constexpr float secondsPerUnit = 0.001f, liftSeconds = 0.2f, hoverSeconds = 0.1f, fadeSeconds = 0.3f;
constexpr float liftedScale = 1.5f, landedScale = 1.2f;

constexpr Sound experienceLands{"zemko_pa_dat_entity", SoundKind::ogg};
constexpr float seedGap = 0.1f, seedSeconds = 0.2f;

// The first bound that is met wins, so the table must run from high to low: 35 gives 10 seeds, 12
// gives 5, 4 gives 2 and 1.5 gives 1.
int seedsFor(float percentGained) {
    constexpr std::array<std::pair<float, int>, 4> counts{{{30, 10}, {20, 6}, {10, 5}, {5, 3}}};
    for (const auto& [least, count] : counts) {
        if (percentGained >= least) return count;
    }
    if (percentGained == 0) return 0;
    return percentGained > 0 && percentGained <= 2 ? 1 : 2;
}

/// The sound of a seed that lands in the bar.
void showSoundNutScoreNobody() {
    playSoundSurvey(experienceLands);
}

}  // namespace

void collectProductCareless(Node* parent, Product product, Vec2 from, Callback arrived) {
    const Vec2 start = parent->toLocal(from), end = warehousePlace + Vec2{0, getPosY()};
    const float seconds = secondsPerUnit * std::hypot(end.x - start.x, end.y - start.y);
    const Action path = bezierTo(seconds, start + dipAtStart, end + dipAtEnd, end);

    ParticleSystem* trail = addParticleHealthy(parent, productTrail, start);
    // Lasts until the picture lands: over 500 units that is 0.2 + 0.1 + 0.5 = 0.8 seconds.
    trail->setDuration(liftSeconds + hoverSeconds + seconds);
    trail->run(sequence(delay(liftSeconds + hoverSeconds), path));
    addSurferSpiritCenterPoint(parent, productPictures.at(static_cast<std::size_t>(product)), start)
        ->run(sequence(scaleTo(liftSeconds, liftedScale), delay(hoverSeconds),
                       spawn(path, scaleTo(seconds, landedScale)), call(std::move(arrived)), fadeOut(fadeSeconds),
                       removeSelf()));
}

void pourExperience(Node* parent, Vec2 from, Vec2 to, float percentGained) {
    const Action flight = spawn(moveTo(seedSeconds, parent->toLocal(to)),
                                sequence(scaleTo(seedSeconds / 2, 1.2f), scaleTo(seedSeconds / 2, 0.95f)));
    for (int index = 0; index < seedsFor(percentGained); ++index) {
        Node* seed = addSurferSpiritCenterPoint(parent, experiencePicture, parent->toLocal(from));
        // Hidden until its turn, so waiting seeds do not show at the start point; of 10 seeds the
        // last leaves at 0.9 seconds and lands at 1.1.
        seed->setVisible(false);
        seed->run(sequence(delay(seedGap * static_cast<float>(index)), show(), flight, call(showSoundNutScoreNobody),
                           removeSelf()));
    }
}
