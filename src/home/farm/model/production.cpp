/*
 * Stores the production state of a slot in two keys, a start stamp and a flag for a waiting
 * product. start() sets the stamp, complete() swaps it for the flag, and collect() clears both and
 * adds one product to the stock.
 */
#include "home/farm/model/production.h"

#include "core/clock.h"
#include "core/player/keys.h"

namespace {

constexpr int notRunning = -1;
constexpr IntKeys startStamp{"loadingOldTime_%d_%d", notRunning};
constexpr BoolKeys productWaits{"bCollectProduct_%d_%d"};
constexpr BoolKey quickFirstSlot{"amer_platform", true};

constexpr int secondsPerPlace = 3 * secondsPerHour;
constexpr int quickSeconds = 10;

// Must follow the order of Product, not of the lines. Both flower lines make honey and share the
// first entry.
constexpr std::array stocks{Key::line1Products, Key::line0Products, Key::line4Products, Key::line2Products};

}  // namespace

const IntKey& stockOf(Product product) {
    return stocks.at(static_cast<std::size_t>(product));
}

int warehouseTotal() {
    long long total = 0;
    for (const IntKey& stock : stocks) total += stock.get();
    return saturated(total);
}

bool Production::running() const {
    return startStamp(plot_.line, plot_.slot).get() != notRunning;
}

bool Production::ready() const {
    return productWaits(plot_.line, plot_.slot).get();
}

int Production::duration() const {
    // Slot 2 takes 3 * 3 = 9 hours. The duration is worked out anew at every call, so the quick
    // flag has to last until complete(); cleared at the start, it would stretch the running ten
    // seconds to three hours.
    return plot_.building() == 0 && quickFirstSlot.get() ? quickSeconds : secondsPerPlace * (plot_.slot + 1);
}

// Meaningful only while running. It turns negative once overdue: started at 1000 for 10 seconds,
// it gives -5 at 1015.
int Production::secondsLeft(int now) const {
    return saturated(0LL + startStamp(plot_.line, plot_.slot).get() + duration() - now);
}

void Production::start(int now) const {
    startStamp(plot_.line, plot_.slot).set(now);
}

void Production::complete() const {
    saveTogether([this] {
        if (plot_.building() == 0) quickFirstSlot.set(false);
        startStamp(plot_.line, plot_.slot).set(notRunning);
        productWaits(plot_.line, plot_.slot).set(true);
    });
}

void Production::collect() const {
    saveTogether([this] {
        startStamp(plot_.line, plot_.slot).set(notRunning);
        productWaits(plot_.line, plot_.slot).set(false);
        stockOf(plot_.plan().product).add(1);
    });
}
