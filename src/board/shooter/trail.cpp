/*
 * Picks the look of a shot's tail and particles from the guide's colour, or the tool look while
 * the armament glitters, and moves the particles leg by leg along the guide's path. The guide must
 * have traced the shot before sendTrail is called.
 */
#include "board/shooter/trail.h"

#include "board/board.h"

using namespace engine;

namespace {

struct TrailLook {
    BubbleType colour;
    const char* tail;
    const char* particles;
};

constexpr TrailLook looks[] = {
    {BubbleType::blue, "blu_stein_australia.png", "zemko_pamem_sql.plist"},
    {BubbleType::red, "pla_conne_bring.png", "zemko_padbm_washroom.plist"},
    {BubbleType::yellow, "dic_safe_path.png", "zemko_pafai_dataset.plist"},
    {BubbleType::green, "thi_poll_data_bound.png", "zemko_pabui_mechanism.plist"},
    {BubbleType::purple, "ent_thin_accordingto.png", "zemko_paspr_receive.plist"},
    {BubbleType::cyan, "cev_borin_xml.png", "zemko_pasea_incremental.plist"},
};
constexpr TrailLook toolLook{BubbleType::none, "mad_unqua_qualifier.png", "zemko_pavec_laser.plist"};

/// The pace on each leg in seconds per unit, for a path with no bounce, one and more.
constexpr float paces[3][3] = {{0.0004F}, {0.0004F, 0.0005F}, {0.0004F, 0.0006F, 0.0004F}};
constexpr float lingerSeconds = 0.3F;

const TrailLook& lookOf(const Board& board) {
    // Without glitter, dotColour has to be one of the six in looks, since the result of find is
    // dereferenced directly.
    return board.armed.glitters() ? toolLook : *std::ranges::find(looks, board.guide.dotColour(), &TrailLook::colour);
}

}  // namespace

const char* tailFrame(const Board& board) {
    return lookOf(board).tail;
}

void sendTrail(Board& board) {
    std::vector<Vec2> corners = board.guide.bounces();
    // Bounces after the second are dropped, and the last leg then runs straight to the landing
    // cell.
    corners.resize(std::min(corners.size(), std::size(paces) - 1));
    // One row per number of bounces, one pace per leg. With one bounce and legs of 500 and 400
    // units the moves take 0.2 s each, so the duration is 0.4 + 0.3 = 0.7 s.
    const float* pace = paces[corners.size()];
    corners.push_back(board.grid.centre(board.guide.landing()));

    std::vector<Action> steps{delay(trailDelay), show()};
    float total = 0;
    Vec2 from = Measure::launcher;
    for (const Vec2 corner : corners) {
        const float seconds = std::exchange(from, corner).distanceTo(corner) * *pace++;
        steps.push_back(moveTo(seconds, corner));
        total += seconds;
    }
    steps.push_back(hide());

    ParticleSystem* trail = board.effects.particle(lookOf(board).particles, Measure::launcher, 1);
    trail->setVisible(false);
    trail->setDuration(total + lingerSeconds);
    trail->run(sequence(steps));
}
