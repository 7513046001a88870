/*
 * Works out where a shot would land and shows it as rows of dots, a marker on the landing cell
 * and, for a fireball, one on the wall. trace fills in the landing and the path; draw clears the
 * old picture, traces again and shows the result. Dot sprites are reused from one guide to the
 * next.
 */
#include "board/shooter/aim_guide.h"

#include "board/board.h"
#include "core/format.h"

using namespace engine;

namespace {

constexpr ResourceId landingMarkerLayout{1710};
constexpr int markerZ = 2;
constexpr int markerFrames = 240;
constexpr float dotScale = 0.8F;
constexpr float marchSeconds = 0.6F;

AtWall guideAtWall(const Armament& armed) {
    // The fireball is tested first, since it is itself an armed tool and would otherwise get the
    // guide that goes on past walls.
    if (armed.has(ShooterTool::fireball)) return AtWall::stop;
    return armed.superSight || !armed.tools.empty() ? AtWall::goOn : AtWall::endSoon;
}

}  // namespace

AimGuide::AimGuide(Board& board)
    : board_(board), wallMarker_(board.effects.hiddenSprite("com_brace_start.png", Measure::launcher, markerZ, 1.3F)) {
    const Overlay marker = Overlay::load(board.layer, landingMarkerLayout, {}, markerZ);
    marker.timeline.loop(0, markerFrames);
    landingMarker_ = marker.node;
    landingMarker_->setVisible(false);
}

void AimGuide::trace(Vec2 direction) {
    const Field field = board_.grid.field();
    landing_ = landingCell(field, direction);
    centrePath_ = guidePath(field, direction, landing_, guideAtWall(board_.armed));
}

void AimGuide::draw(Vec2 direction) {
    hideLine();
    if (board_.armed.firesSideShots()) {
        auxiliaryDigestLeft(direction);
        auxiliaryDigestRight(direction);
    }
    auxiliaryDigest(direction);
}

void AimGuide::auxiliaryDigest(Vec2 direction) {
    trace(direction);
    lineMoveAni(centre_, centrePath_);
    board_.markers.preview(landing_);
    landingMarker_->setPosition(board_.grid.centre(landing_));
    landingMarker_->setVisible(true);
    fireballMeetsWall_ = board_.armed.has(ShooterTool::fireball) && !bounces().empty();
    if (fireballMeetsWall_) {
        wallMarker_->setPosition(bounces().front());
        wallMarker_->setVisible(true);
    }
}

void AimGuide::drawSideRay(Ray& ray, Vec2 direction) {
    const AtWall atWall = board_.armed.superSight ? AtWall::goOn : AtWall::endSoon;
    // No landing cell is worked out for a side ray, and the stored landing and bounces stay those
    // of the centre shot.
    lineMoveAni(ray, guidePath(board_.grid.field(), direction, std::nullopt, atWall));
}

void AimGuide::lineMoveAni(Ray& ray, const GuidePath& path) {
    const std::vector<Vec2>& dots = path.dots;
    // Each dot marches to the place of the next and jumps back, so the last point is only a goal:
    // five points show four moving dots. A path that reaches the ceiling shows all five, at rest.
    // Adding to i, rather than subtracting from size(), keeps an empty path from wrapping around.
    for (std::size_t i = 0; i + (path.reachesCeiling ? 0 : 1) < dots.size(); ++i) {
        if (i == ray.size()) ray.push_back(board_.effects.sprite(dotFrame_, {}, 0, dotScale));
        ray[i]->setPosition(dots[i]);
        ray[i]->setVisible(true);
        if (!path.reachesCeiling)
            ray[i]->run(repeatForever(sequence(moveTo(marchSeconds, dots[i + 1]), place(dots[i]))));
    }
}

void AimGuide::hideLine() {
    for (const Ray* ray : {&centre_, &left_, &right_}) {
        for (Sprite* dot : *ray) {
            dot->setVisible(false);
            // The old march repeats forever and would pull a reused dot back to its former path.
            dot->stopAllActions();
        }
    }
    wallMarker_->setVisible(false);
    landingMarker_->setVisible(false);
}

void AimGuide::updateLine(BubbleType kind, bool arming) {
    const Armament& armed = board_.armed;
    const bool special = armed.glitters() || (arming && !armed.tools.empty());
    dotColour_ = isPlainColour(kind) ? kind : BubbleType::red;
    const std::string frame =
        special ? (armed.superSight ? "car_surfi_germans.png" : "pro_fridg_raise.png")
                : fillIn(armed.superSight ? "pla_copy_careless%d.png" : "rea_cli_token%d.png", number(dotColour_));
    // Existing dots, hidden ones included, are touched only when the frame changes; dots made
    // later start with dotFrame_.
    if (std::exchange(dotFrame_, frame) != frame) {
        for (const Ray* ray : {&centre_, &left_, &right_})
            for (Sprite* dot : *ray) dot->setFrame(frame);
    }
    board_.scene->InstantiatedArrowBubble(kind, special);
}
