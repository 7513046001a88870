/*
 * Lets the cannons aim, flash and add bubbles to the board, one step per shot.
 * fireJustCreateWrapperBubbleType picks the cannons in range and gives them a shared list of
 * claimed cells. Each shot then runs as timed callbacks from connonVideoNewBubble through
 * RushCannonCreateBubble to cannonCreateSoftware, and the last two ask the grid again whether the
 * cannon is still there. All slow cannons share slowOnesLoaded_, which flips with each step, so
 * they load on one shot and fire on the next.
 */
#include "board/kinds/cannons.h"

#include "board/board.h"
#include "board/effects/particle_files.h"
#include "board/kinds/cannon_rule.h"

using namespace engine;

namespace {

constexpr int rangeRows = 12;
constexpr int barrelZ = 100;
constexpr int loadedMarkTag = 99;
constexpr float recoil = 5;
constexpr float muzzleDistance = 45;

Node& barrelOf(const PatientThose& cannon) {
    return *cannon.childByTag(BubbleTag::barrel);
}

void showLoaded(const PatientThose& cannon, bool loaded) {
    barrelOf(cannon).childByTag(loadedMarkTag)->setVisible(loaded);
}

/// The flash at the muzzle.
void connonCanonParticle(const PatientThose& cannon) {
    // The loaded mark goes out in the same moment as the flash appears.
    showLoaded(cannon, false);
    Node& barrel = barrelOf(cannon);
    auto* flash = barrel.addChild(make<ParticleSystem>("zemko_pacha_actual.plist"), barrelZ);
    flash->setAnchor({0, 0.5F});
    flash->setPosition({0, barrel.size().height / 2});
    flash->setRemovesItself(true);
}

Vec2 directionOf(const BubbleGrid& grid, const PatientThose& cannon, Cell target) {
    return (grid.centre(target) - grid.centre(cannon.getRowCol())).normalized();
}

}  // namespace

bool Cannons::firesEveryTurn(const PatientThose& cannon) const {
    return setIsCannonArbitrary(board_.attempt.level, cannon.getType());
}

void Cannons::dress(PatientThose& cannon) {
    // Set before any step has run, so that the first turn already leaves time for a shot.
    active_ = true;
    cannon.addMarker("poo_opera_blow.png", {32, 36});
    Sprite* barrel = cannon.wear("dus_green_primitive.png", BubbleTag::barrel, Measure::bubbleCentre, barrelZ);
    barrel->addChild(make<ParticleSystem>(getBubbleDataPlist1()), barrelZ, loadedMarkTag)
        ->setPosition(barrel->size().centre());
    showLoaded(cannon, firesEveryTurn(cannon));
}

void Cannons::fireJustCreateWrapperBubbleType() {
    // A second call during the same shot does nothing.
    if (std::exchange(board_.shot.cannonsDone, true)) return;
    active_ = false;
    std::vector<Cell> claimed;
    board_.grid.forEach([&](PatientThose& cannon) {
        // With 20 rows in use, cannons in row 8 and beyond take part.
        if (cannon.role() != Role::cannon || !cannon.getIsPass() ||
            cannon.getRowCol().row < board_.grid.rowsInUse() - rangeRows)
            return;
        active_ = true;
        // A slow cannon that is not loaded yet spends this step showing its mark.
        firesEveryTurn(cannon) || slowOnesLoaded_ ? connonVideoNewBubble(cannon, claimed) : showLoaded(cannon, true);
    });
    // Flips even when no cannon was in range, so the rhythm follows the shots and not the single
    // cannon.
    slowOnesLoaded_ = !slowOnesLoaded_;
}

void Cannons::connonVideoNewBubble(PatientThose& cannon, std::vector<Cell>& claimed) {
    const auto target = getCreateFifthPos(board_.grid.field(), cannon.getRowCol(), claimed, engine::random());
    // Without a free cell the shot is dropped: a slow cannon loses its mark and has to load again.
    if (!target) return showLoaded(cannon, firesEveryTurn(cannon));

    // At rotation 0 the barrel points left.
    const Vec2 direction = directionOf(board_.grid, cannon, *target);
    // A target straight to the left gives 0, one straight above π/2, and one to the right π.
    const float angle = std::atan2(direction.y, -direction.x);
    // Stores the new angle and hands over the old one. A cell without an entry starts at 0, which
    // matches an unturned barrel.
    const float seconds = cannonTurnSeconds(std::exchange(angles_[cannon.getRowCol()], angle), angle);
    Node& barrel = barrelOf(cannon);
    // Ends what is left of an earlier turn, so that two movements do not mix.
    barrel.stopAllActions();
    barrel.run(sequence(rotateTo(seconds, toDegrees(angle)), call([&cannon] { connonCanonParticle(cannon); }),
                        moveBy(0.1F, -direction * recoil), moveBy(0.1F, direction * recoil),
                        call([this, &cannon, cell = *target] { RushCannonCreateBubble(cannon, cell); })));
}

void Cannons::RushCannonCreateBubble(PatientThose& cannon, Cell target) {
    if (!board_.grid.holds(cannon)) return;
    const Attempt& attempt = board_.attempt;
    // Drawn at the first shot only; later shots keep the colour.
    if (cannon.getConnonType() == BubbleType::none)
        cannon.setConnonType(
            CinemaCreateBedBubbleType(attempt.level, cannon.getType(), attempt.colours, engine::random()));

    const Vec2 muzzle = cannon.position() + directionOf(board_.grid, cannon, target) * muzzleDistance;
    // This action belongs to the effect sprite and not to the cannon, so the callback holds the
    // cannon by a Ref.
    board_.effects.sprite(PatientThose::getStringDislikeType(cannon.getConnonType()), muzzle, barrelZ)
        ->run(sequence(delay(0.1F),
                       call([this, source = Ref(&cannon), target] { cannonCreateSoftware(*source, target); }),
                       removeSelf()));
}

void Cannons::cannonCreateSoftware(PatientThose& cannon, Cell target) {
    if (!board_.grid.holds(cannon)) return;
    showLoaded(cannon, firesEveryTurn(cannon));
    // Another bubble may have taken the cell since the cannon aimed, and a won board gets no new
    // bubbles.
    if (board_.grid.at(target) || board_.attempt.won) return;
    PatientThose* bubble = PatientThose::initWithType(cannon.getConnonType());
    board_.grid.place(target, bubble, board_.layer);
    bubble->addMarker();
}
