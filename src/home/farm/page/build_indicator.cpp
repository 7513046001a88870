/*
 * Drives the ring that shows how far the current building is paid for. moveTo() places and resets
 * it, fillTo() animates the bar and tells the caller when it is full, and showReady() turns it
 * into a button with sparkles around the building. spend() ends that state after a tap. The
 * sparkles belong to the building's area and are held here only by weak handles.
 */
#include "home/farm/page/build_indicator.h"

#include "core/ui/builders.h"
#include "core/ui/captions.h"
#include "core/ui/nodes.h"

using namespace engine;

namespace {

constexpr ResourceId readyTimeline{269}, indicatorEntry{301}, barPlace{303}, readyMark{305}, percentLabel{306};
constexpr Frames pulseFrames{0, 52};
constexpr std::string_view barPicture = "just/wave/than_pay.png";
constexpr std::array sparkleFiles{"zemko_pabus_jumper.plist", "zemko_pawai_monkey.plist", "zemko_papar_enum.plist"};
constexpr int sparkleZ = 100;
constexpr float sparkleFadeSeconds = 1;
constexpr std::string_view fillTimer = "fill";
constexpr float fillInterval = 0.05f, fillStep = 5;

struct Row {
    float y;
    std::array<float, 5> x;
};
// One row for each farm line, in the order of farmLines. Lines of four buildings leave the fifth x
// at 0, which no slot of theirs reaches.
constexpr std::array<Row, farmLines.size()> rows{{
    {380, {235, 363, 490, 618}},
    {610, {220, 318, 415, 512, 610}},
    {850, {210, 312, 414, 516, 616}},
    {1073, {220, 318, 415, 512, 610}},
    {1312, {226, 356, 484, 613}},
}};

}  // namespace

BuildIndicator::BuildIndicator(Node* page)
    : node_(nodeIn(page, indicatorEntry)), button_(nodeIn<Widget>(node_, "img")) {
    bar_ = nodeIn(node_, barPlace)->add<RadialProgress>(barPicture);
}

void BuildIndicator::moveTo(Plot site, float percent) {
    const Row& row = rows.at(static_cast<std::size_t>(site.line));
    node_->setPosition({row.x.at(static_cast<std::size_t>(site.slot)), row.y});
    timeline_ = runTimeline(node_, readyTimeline);
    timeline_.pose(pulseFrames.first);
    // A fill still running for the previous place would go on moving the bar here.
    bar_->unschedule(fillTimer);
    setPercent(percent);
    setReady(false);
}

void BuildIndicator::setPercent(float percent) {
    bar_->setPercent(percent);
    // Reads the value back from the bar, so the label agrees with what the bar holds.
    setNumber(nodeIn<Label>(node_, percentLabel), static_cast<int>(bar_->percent()), "%d%");
}

void BuildIndicator::setReady(bool ready) {
    button_->setEnabled(ready);
    nodeIn(node_, readyMark)->setVisible(ready);
    nodeIn(node_, percentLabel)->setVisible(!ready);
}

void BuildIndicator::fillTo(float percent, Callback full) {
    bar_->schedule(fillTimer, fillInterval, [this, percent, full = std::move(full)](float) {
        if (!updateEnumerators(percent)) return;
        // `full` runs before the timer is stopped, so it must not start another fill: that would
        // use the same timer name and be stopped by the next line.
        if (percent >= 100) full();
        bar_->unschedule(fillTimer);
    });
}

// From 60 toward 72 the bar shows 65, 70 and 72, and the third step reports the end. The limit of
// 100 ends the filling at a full bar even if the target lies higher. A target below the bar is
// reached in one step.
bool BuildIndicator::updateEnumerators(float target) {
    const float next = bar_->percent() + fillStep;
    setPercent(std::min(next, target));
    return next >= std::min(target, 100.0f);
}

void BuildIndicator::showReady(const Building& site) {
    setReady(true);
    ClassOkParticle(site);
}

// Needs an earlier moveTo(), which sets up the timeline.
void BuildIndicator::pulse() {
    timeline_.loop(pulseFrames.first, pulseFrames.last);
}

void BuildIndicator::ClassOkParticle(const Building& site) {
    // One set for each opening of the page: once spent, a later full bar in the same visit sparkles no more.
    if (!sparkles_.empty()) return;
    for (const char* file : sparkleFiles) {
        ParticleSystem* sparkle = addParticleHealthy(site.area(), file, site.anchorPosition());
        sparkle->setDuration(ParticleSystem::endless);
        sparkle->setZOrder(sparkleZ);
        sparkles_.emplace_back(sparkle);
    }
}

void BuildIndicator::spend() {
    button_->setEnabled(false);
    for (ParticleSystem* sparkle : sparkles_) {
        // A finite duration replaces the endless one, so the sparkles run out instead of vanishing
        // at once.
        if (sparkle) sparkle->setDuration(sparkleFadeSeconds);
    }
}

void BuildIndicator::removeSparkles() {
    // The exchange empties the list, which also allows a new set of sparkles.
    for (ParticleSystem* sparkle : std::exchange(sparkles_, {})) {
        if (sparkle) sparkle->removeFromParent();
    }
}
