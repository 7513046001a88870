/*
 * Keeps the farm's buildings and production slots in step. Both vectors are filled in the same
 * order, so a plot's building number indexes either. Taps and the regular refresh work on the
 * slot, which follows the production, and the building is told to work or rest to match. Starting
 * and collecting end in a hook for the page.
 */
#include "home/farm/page/farmland.h"

#include <algorithm>

#include "core/ui/builders.h"
#include "core/ui/button.h"
#include "engine/particles/particle_system.h"
#include "home/farm/page/page_parts.h"

using namespace engine;

namespace {

constexpr std::array growthParticles{"zemko_pacom_description.plist", "zemko_patai_overhead.plist"};
constexpr Vec2 growthOffset{0, -30};
constexpr int growthZ = 1000;

}  // namespace

Farmland::Farmland(Node* page, Hooks hooks) : page_(page), hooks_(std::move(hooks)) {
    for (int index = 0; index < farmBuildings; ++index) {
        const Plot plot = Plot::of(index);
        buildings_.emplace_back(page, plot);
        const ProductionSlot& added = slots_.emplace_back(page, plot);
        // The handlers keep the plot, not a reference to the slot, because the vector may move its
        // elements while this loop adds more.
        onTap(added.startButton(), [this, plot] { onBtnReadonlyTouch(plot); });
        onTap(added.collectButton(), [this, plot] { onBtnCollectCopy(plot); });
    }
}

bool Farmland::hasWork() const {
    return std::ranges::any_of(slots_, &ProductionSlot::hasWork);
}

void Farmland::restore(const BuildProgress& progress) {
    justBuilt_.reset();
    for (int index = 0; index < farmBuildings; ++index) {
        const Plot plot = Plot::of(index);
        // At stage 4, building 4 is under construction: its line is open, but its slot stays
        // locked until the stage is 5.
        if (plot.slot == 0) setOpen(plot.line, index <= progress.stage);
        slot(plot).restore(index < progress.stage);
        // The slot comes first, as the building is shown by whether that slot is producing.
        building(plot).restore(progress, slot(plot).producing());
    }
    PlayerLoadingState();
}

void Farmland::setOpen(int line, bool open) {
    Node* area = farmArea(page_, line);
    nodeIn(area, "icon8")->setVisible(!open);
    slotsOf(area)->setVisible(open);
    if (Plot{line}.kind() == LineKind::flowers) nodeIn(area, "earth")->setVisible(open);
}

void Farmland::PlayerLoadingState() {
    for (int index = 0; index < farmBuildings; ++index) {
        const Plot plot = Plot::of(index);
        // refresh() gives true once, as the countdown ends, so the building is sent to rest a
        // single time per production.
        if (slot(plot).refresh()) setCliState(plot, Work::done);
    }
}

void Farmland::SignBuild3Skeleton(const BuildProgress& progress) {
    Building& site = building(progress.site());
    site.grow(progress.step());
    // Only an animal of a pasture stands up as it grows; a flower's growth leaves the mark where it was.
    if (progress.site().kind() == LineKind::pasture) justBuilt_ = progress.stage;
    for (const char* file : growthParticles) {
        addParticleHealthy(site.area(), file, site.anchorPosition() + growthOffset)->setZOrder(growthZ);
    }
}

void Farmland::setCliState(Plot plot, Work work) {
    if (work == Work::done) return building(plot).rest();
    // An empty mark equals no number. A match is cleared at once, so only the first start after
    // the growth counts as just built.
    const bool justBuilt = justBuilt_ == plot.building();
    if (justBuilt) justBuilt_.reset();
    building(plot).startWork(justBuilt);
}

void Farmland::onBtnReadonlyTouch(Plot plot) {
    setCliState(plot, Work::started);
    slot(plot).start();
    hooks_.started(plot);
}

void Farmland::onBtnCollectCopy(Plot plot) {
    slot(plot).collect();
    hooks_.collected(plot.plan().product, slot(plot).productPosition());
}

void Farmland::updateBird() {
    for (Building& each : buildings_) each.updateBird();
}
