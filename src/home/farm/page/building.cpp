/*
 * Shows one building as an animated rig placed at an anchor of its line's area. restore() picks
 * the look from the saved progress, while reveal(), grow(), startWork() and rest() play the
 * changes during a visit. The caller decides when these happen; nothing here writes to the save.
 * The anchor also carries the delayed switch to eating, so code that puts a building to rest must
 * cancel it there.
 */
#include "home/farm/page/building.h"

#include "core/format.h"
#include "core/ui/captions.h"
#include "core/ui/nodes.h"
#include "engine/base/random.h"
#include "home/farm/page/page_parts.h"

using namespace engine;

namespace {

constexpr ResourceId crateLabel{299};
constexpr TextId crateText{358};
constexpr int longestPauseBeforeEating = 4;
/// The only flower with an animation of its own for its last step.
constexpr int lateBloomer = 17;

struct LineLook {
    std::array<std::string_view, 5> anchors;
    std::array<std::string_view, 5> rigs;
    Vec2 offset;
    float scale = 1;
    float timeScale = 1;
};
// Anchors and rigs are listed apart because they differ: the four sheep share one rig, and the
// second flower line mixes its own. Lines of four leave the fifth name empty.
constexpr std::array<LineLook, farmLines.size()> looks{{
    {{"cattle1", "cattle2", "cattle3", "cattle4"}, {"cattle1", "cattle2", "cattle3", "cattle4"}, {0, -75}, 1, 1.3f},
    {{"flower1", "flower2", "flower3", "flower4", "flower5"},
     {"flower1", "flower2", "flower3", "flower4", "flower5"},
     {0, 0},
     0.7f},
    {{"chicken1", "chicken2", "chicken3", "chicken4", "chicken5"},
     {"chicken01", "chicken02", "chicken03", "chicken04", "chicken05"},
     {-2, -78}},
    {{"flower6", "flower7", "flower8", "flower4", "flower5"},
     {"flower6", "flower3", "flower8", "flower9", "flower2"},
     {0, 0},
     0.7f},
    {{"sheep1", "sheep2", "sheep3", "sheep4"}, {"sheep1", "sheep1", "sheep1", "sheep1"}, {0, -15}, 0.85f},
}};

/// The animation of a flower that has been built `step` times.
std::string sprout(int step) {
    return fillIn("%d_", step + 1);
}

}  // namespace

Building::Building(Node* page, Plot plot) : plot_(plot), area_(farmArea(page, plot.line)) {
    const LineLook& look = looks.at(static_cast<std::size_t>(plot.line));
    const auto slot = static_cast<std::size_t>(plot.slot);
    anchor_ = nodeIn(area_, look.anchors.at(slot));
    rig_ = area_->add<Rig>(fillIn("boo_sickleave/farm/%s/%s.skel", look.rigs.at(slot), look.rigs.at(slot)));
    rig_->setName(fillIn("building_%d", plot.building()));
    rig_->setPosition(anchor_->position() + look.offset);
    rig_->setScale(look.scale);
    rig_->setTimeScale(look.timeScale);
    if (plot.kind() == LineKind::pasture) crate_ = nodeIn(area_, fillIn("box_%d", plot.number()));
}

void Building::restore(const BuildProgress& progress, bool producing) {
    // Drops a pending switch to eating, which would otherwise replace the animation chosen below.
    anchor_->stopAllActions();
    const bool wholeLineShows = plot_.kind() == LineKind::chickens;
    // Buildings appear up to the one under construction, but chickens appear as a whole line once
    // the stage reaches its first building. At stage 10, building 9 is finished, 10 is under
    // construction, and 11 to 13 already stand there unfinished.
    setShown((wholeLineShows ? plot_.plan().firstBuilding : plot_.building()) <= progress.stage);
    if (plot_.building() < progress.stage) return showFinished(producing);
    showUnfinished(plot_.building() == progress.stage ? progress.step() : 0);
}

void Building::reveal() {
    setShown(true);
    showUnfinished(0);
}

void Building::setShown(bool shown) {
    // A pasture's crate stands in for the animal until it is shown; other lines have no crate.
    rig_->setVisible(shown);
    if (crate_) crate_->setVisible(!shown);
}

void Building::showUnfinished(int step) {
    if (plot_.kind() == LineKind::pasture) return rig_->loop("9_box_idle");
    if (plot_.kind() == LineKind::chickens) return rig_->loop("1_ready");
    // An unbuilt flower plays its first animation once, while later steps loop.
    if (step == 0) return rig_->play(sprout(step));
    rig_->loop(sprout(step));
}

void Building::showFinished(bool producing) {
    if (plot_.kind() == LineKind::flowers) return rig_->loop(producing ? "7_standby" : "7_boring");
    if (!producing) return rig_->loop(plot_.kind() == LineKind::pasture ? "6_sleep2" : "5_sleep");
    rig_->loop("3_idle");
    // A random wait of 0 to 4 whole seconds, so that animals restored together need not start
    // eating at the same moment.
    const int pause = engine::random().below(longestPauseBeforeEating + 1);
    anchor_->after(static_cast<float>(pause), [this] { rig_->loop("4_eat"); });
}

// `step` counts the steps done before this one. For a flower, step 0 plays "1_2" and then loops
// "2_"; step 5 is the last and goes on to the finished looks.
void Building::grow(int step) {
    setShown(true);
    if (plot_.kind() != LineKind::flowers) return playThenLoop("2_growing", "3_idle");
    if (step + 1 < flowerSteps) return playThenLoop(fillIn("%d_%d", step + 1, step + 2), sprout(step + 1));
    if (plot_.building() == lateBloomer) return playThenLoop("6_7", "7_boring");
    playThenLoop("7_boring", "7_standby");
}

void Building::startWork(bool justBuilt) {
    if (plot_.kind() == LineKind::flowers) return playThenLoop("7_happy", "7_standby");
    // A pasture animal that was just built is not asleep, so it skips the standing up that is
    // played after a rest.
    if (plot_.kind() == LineKind::chickens || justBuilt) return rig_->loop("4_eat");
    playThenLoop("7_standup", "4_eat");
}

void Building::rest() {
    // Without this, an animal whose wait is not over would start eating in its sleep.
    anchor_->stopAllActions();
    if (plot_.kind() == LineKind::pasture) return playThenLoop("5_sleep", "6_sleep2");
    showFinished(false);
}

void Building::playThenLoop(std::string_view once, std::string_view looped) {
    rig_->play(once);
    // Queued behind the single animation, so the loop starts when that one ends.
    rig_->queueLoop(looped);
}

void Building::updateBird() {
    if (crate_) setTextTonight(crate_, crateLabel, crateText);
}
