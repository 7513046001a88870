#pragma once

#include "core/key_value.h"
#include "home/farm/model/plan.h"

/// How many of a product the warehouse holds.
const IntKey& stockOf(Product product);
int warehouseTotal();

/// What the save holds of one slot's production. Times are stamps of the local clock.
class Production {
public:
    explicit Production(Plot plot) : plot_(plot) {}

    bool running() const;
    /// It has completed, and its product waits to be collected.
    bool ready() const;
    /// Three hours for each place in the line; the very first production takes ten seconds.
    int duration() const;
    int secondsLeft(int now) const;

    void start(int now) const;
    void complete() const;
    /// Puts the product into the warehouse, and frees the slot.
    void collect() const;

private:
    Plot plot_;
};
