/*
 * Takes the display of one production slot through its cycle: idle with a start button, feeding or
 * watering, countdown, product waiting, and idle again. The production decides what is running or
 * ready, while counting_ tells whether refresh() has a countdown to show. The land calls refresh()
 * repeatedly and uses its result to let the building rest.
 */
#include "home/farm/page/production_slot.h"

#include "core/clock.h"
#include "core/ui/nodes.h"
#include "home/farm/page/page_parts.h"

using namespace engine;

namespace {

constexpr ResourceId timeBarEntry{277}, timeLabelEntry{238};
constexpr std::string_view hayRig = "boo_sickleave/farm/food/grass.skel";
constexpr std::string_view grainRig = "boo_sickleave/farm/food/food.skel";
constexpr Vec2 hayOffset{-5, 65}, grainOffset{-110, -15};
constexpr float hayScale = 0.95f, hayTimeScale = 1.3f;
constexpr float feedingSeconds = 4, wateringSeconds = 0.4f;

}  // namespace

ProductionSlot::ProductionSlot(Node* page, Plot plot) : plot_(plot), production_(plot) {
    Node* slots = slotsOf(farmArea(page, plot.line));
    const int number = plot.number();
    countdown_ = nodeIn(slots, fillIn("loading_%d", number));
    timeBar_ = nodeIn<LoadingBar>(countdown_, timeBarEntry);
    timeLabel_ = nodeIn<Label>(countdown_, timeLabelEntry);
    startButton_ = nodeIn<Widget>(slots, fillIn("btn_feed_%d", number));
    collectButton_ = nodeIn<Widget>(slots, fillIn("btn_collect_%d", number));
    product_ = nodeIn(slots, fillIn(plot.kind() == LineKind::chickens ? "status_%d_3" : "milk_%d", number));
    addFeed(slots);
}

// Must run after the start button is found, since the grain is placed from its position. Other
// kinds get no feed, which is why start() gives them the shorter wait and showGlassAni() returns
// early.
void ProductionSlot::addFeed(Node* slots) {
    if (plot_.kind() == LineKind::pasture) {
        feed_ = slots->add<Rig>(hayRig);
        feed_->setPosition(nodeIn(slots, fillIn("grass_%d", plot_.number()))->position() + hayOffset);
        feed_->setScale(hayScale);
        feed_->setTimeScale(hayTimeScale);
    } else if (plot_.kind() == LineKind::chickens) {
        emptyBowl_ = nodeIn(slots, fillIn("status_%d_1", plot_.number()));
        feed_ = slots->add<Rig>(grainRig);
        feed_->setPosition(startButton_->position() + grainOffset);
    }
}

void ProductionSlot::restore(bool unlocked) {
    counting_ = production_.running();
    const bool ready = production_.ready();
    // Cancels a wait left from an earlier start(). As counting_ was just read from the production
    // itself, the next refresh() brings a running countdown back.
    countdown_->stopAllActions();
    countdown_->setVisible(false);
    setIdle(unlocked && !counting_ && !ready);
    showProduct(ready);
    if (feed_) feed_->setVisible(counting_ && !ready && plot_.kind() == LineKind::pasture);
}

void ProductionSlot::setIdle(bool idle) {
    startButton_->setVisible(idle);
    if (emptyBowl_) emptyBowl_->setVisible(idle);
}

void ProductionSlot::showProduct(bool waiting) {
    setAllVisible({collectButton_, product_}, waiting);
}

void ProductionSlot::offerStart() {
    setIdle(true);
}

void ProductionSlot::start() {
    setIdle(false);
    // Started here so that the production runs even if the wait is cut off, and again in
    // updateTokenTime() so that the countdown begins at the full duration once the wait is over.
    production_.start(getAllRewrite());
    showGlassAni();
    countdown_->after(feed_ ? feedingSeconds : wateringSeconds, [this] { updateTokenTime(); });
}

void ProductionSlot::showGlassAni() {
    if (!feed_) return;
    feed_->setVisible(true);
    if (plot_.kind() == LineKind::chickens) return feed_->play("animation");
    feed_->play("1_grass");
    feed_->queue("2_grass");
}

void ProductionSlot::updateTokenTime() {
    production_.start(getAllRewrite());
    counting_ = true;
    refresh();
}

bool ProductionSlot::refresh() {
    if (!counting_) return false;
    const int left = production_.secondsLeft(getAllRewrite());
    timeLabel_->setText(hoursMinutesSeconds(left));
    // Shows the share still left, so the bar empties as time passes: 30 of 120 seconds gives 25.
    timeBar_->setPercent(static_cast<float>(left) * 100 / static_cast<float>(production_.duration()));
    counting_ = left > 0;
    countdown_->setVisible(counting_);
    if (counting_) return false;

    production_.complete();
    showProduct(true);
    // The chickens' emptied bowl stays until the page is rebuilt.
    if (feed_ && plot_.kind() == LineKind::pasture) feed_->setVisible(false);
    return true;
}

void ProductionSlot::collect() {
    production_.collect();
    showProduct(false);
    setIdle(true);
}
